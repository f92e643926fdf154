import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The challenge list: back or the selection bar, the page links, a card per
// challenge (pull to read again), the offline banner and the add button. Behaviour
// lives in ChallengeWidgetState.
Item {
    id: page
    objectName: "challengePage"
    property RoutePageEntry routePage
    readonly property alias pageState: challenges
    readonly property string language: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.language) }

    ChallengeWidgetState { id: challenges }
    Component.onCompleted: challenges.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // Over the list once it is shown, pushing it down.
        CheckInternetWidget {
            objectName: "challengeOfflineBanner"
            Layout.fillWidth: true
            visible: challenges.bannerShown
            messageKey: "featoff1" // This feature isn't available offline.
        }
        RowLayout {
            Layout.fillWidth: true
            visible: !challenges.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { challenges.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                text: page.text("o9kt69o4") // Challenge
                textStyle: KivoTheme.titleMedium
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: challenges.selectionMode
            KivoIconButton {
                objectName: "challengeSelectionClose"
                iconName: "close"
                action: function () { challenges._toggleSelectionMode() }
            }
            KivoText {
                objectName: "challengeSelectionText"
                Layout.fillWidth: true
                text: challenges.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: "challengeDeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { challenges._showDeleteDialog() }
            }
        }

        MoneyPageLinks {
            objectName: "challengePageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: "Challenge"
            labelKeys: ({Budget: "pbwmqm5u", Savings: "5im7zgfp", Debt: "rt61flvk", LoanList: "money_page_links.lend_borrow",
                         Challenge: "o9kt69o4"})
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: challenges.stage === GoalListState.Loading
            }
            OfflineFeatureMessageWidget {
                objectName: "challengeOffline"
                anchors.fill: parent
                visible: challenges.stage === GoalListState.Offline
                onBackRequested: challenges.goBack()
            }
            EmptyStatsWidget {
                objectName: "challengeEmpty"
                anchors.centerIn: parent
                width: parent.width
                visible: challenges.stage === GoalListState.Empty
                title: page.text("a0ufywem") // There is currently no challenge created yet.
                message: page.text("1y7wzycx") // Start adding challenge and invite your friends now!
            }
            ListView {
                id: cardList
                objectName: "challengeCards"
                anchors.fill: parent
                visible: challenges.stage === GoalListState.Content
                clip: true
                spacing: 24
                footer: Item { height: 72 }
                model: challenges.cards
                // Pulling past the top reads the list again.
                onDragEnded: if (contentY < -70) challenges.reload()
                delegate: ChallengeCard {
                    required property var modelData
                    width: cardList.width
                    card: modelData
                    onTapped: challenges.tapCard(modelData.challengeId)
                    onLongPressed: challenges._onLongPress(modelData.challengeId)
                    onEditRequested: challenges.editCard(modelData.challengeId)
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "challengeAddButton"
        visible: challenges.online && challenges.loadedOnce
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("23jhf4re") // Add challenge
        iconName: "add"
        iconColor: "white"
        // As wide as its text needs in every language, never narrower than the design's.
        width: Math.min(parent.width - 40, Math.max(170, implicitWidth))
        options.paddingHorizontal: 20
        options.height: 48
        options.borderRadius: 24
        action: function () { challenges.addGoal() }
    }
}
