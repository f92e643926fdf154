import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The home dashboard: banners, the greeting, the wallets, the period selector with the
// period's dashboard, and the add button or the multiple-wallet pill. All behaviour
// lives in HomePageWidgetState.
Item {
    id: page
    objectName: "homePage"
    property RoutePageEntry routePage
    readonly property alias pageState: home

    HomePageWidgetState { id: home }

    // The route page of the tab bar that holds this tab, when there is one.
    function hostRoutePage() {
        if (page.routePage) return page.routePage
        for (var p = page.parent; p; p = p.parent) {
            if (p.routePage !== undefined && p.routePage) return p.routePage
        }
        return null
    }
    // Once the page stack has handed its page to the tab bar that holds this tab.
    Component.onCompleted: Qt.callLater(function () { home.pageShown(page.hostRoutePage()) })

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    // A tap anywhere takes the keyboard focus away.
    TapHandler { onTapped: page.forceActiveFocus() }

    // A horizontal drag anywhere moves the period one step; the wallet row keeps its
    // own: a press on it turns this handler off before the press reaches it, since a
    // card's tap area would let this handler take the drag rather than the row.
    DragHandler {
        id: swipeDrag
        target: null
        enabled: !walletStripPress.active
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: {
            if (active) lastX = 0
            else home.swipe.onDragEnd(centroid.velocity.x, page.width)
        }
        onTranslationChanged: {
            home.swipe.onDragUpdate(translation.x - lastX)
            lastX = translation.x
        }
    }

    BackendQueryLoadingWidget {
        objectName: "homeLoading"
        anchors.centerIn: parent
        visible: !home.hasWalletData && !home.walletsFailed
    }

    Flickable {
        id: body
        objectName: "homeBody"
        anchors.fill: parent
        visible: home.hasWalletData
        contentHeight: column.implicitHeight + 20
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -70 && !home.refreshing) home.refresh()

        ColumnLayout {
            id: column
            x: 20
            y: 16
            width: body.width - 40
            spacing: 16

            // The makers' travel app.
            Rectangle {
                objectName: "crossAppPromo"
                visible: home.crossAppPromoEnabled
                Layout.fillWidth: true
                Layout.preferredHeight: 144
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                MouseArea {
                    anchors.fill: parent
                    onClicked: home.openCrossAppPromo()
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 120
                        radius: 12
                        gradient: Gradient {
                            GradientStop { position: 0; color: KivoTheme.primary300 }
                            GradientStop { position: 1; color: KivoTheme.primaryDeep }
                        }
                        KivoIcon { anchors.centerIn: parent; name: "travel_explore"; size: 48; color: "white" }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Repeater {
                            model: home.crossAppPromoTexts
                            delegate: KivoText {
                                required property string modelData
                                required property int index
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: modelData
                                textStyle: index === 1 ? KivoTheme.titleSmall
                                         : index === 3 ? TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
                                                       : KivoTheme.bodySmall
                            }
                        }
                    }
                    KivoIcon { name: "arrow_forward"; size: 20; color: KivoTheme.primary }
                }
            }

            // Milestones and the island.
            RowLayout {
                spacing: 8
                Repeater {
                    model: [
                        {name: "milestonesChip", icon: "emoji_events", color: KivoTheme.gold,
                         text: CatalogueText.get("a3c0h6ls", LocalizationsScope.languageCode)}, // Milestones
                        {name: "islandChip", icon: "landscape", color: KivoTheme.success, text: home.islandChipText}
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        objectName: modelData.name
                        Layout.preferredHeight: 36
                        Layout.preferredWidth: chipRow.implicitWidth + 24
                        radius: 18
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        RowLayout {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 6
                            KivoIcon {
                                name: modelData.icon; size: 18; color: modelData.color
                                // Played once, as the chip appears.
                                SequentialAnimation on scale {
                                    NumberAnimation { from: 0.6; to: 1.2; duration: 350; easing.type: Easing.OutBack }
                                    NumberAnimation { to: 1; duration: 200 }
                                }
                            }
                            KivoText { text: modelData.text; textStyle: KivoTheme.labelLarge }
                            // The logging streak beside the milestones, while it runs.
                            KivoIcon {
                                objectName: "streakIcon"
                                visible: index === 0 && home.streakCount > 0
                                name: "whatshot"; size: 18; color: KivoTheme.warning
                            }
                            KivoText {
                                objectName: "streakCount"
                                visible: index === 0 && home.streakCount > 0
                                text: home.streakCount
                                textStyle: KivoTheme.labelLarge
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: index === 0 ? home.openMilestones() : home.openIsland()
                        }
                    }
                }
            }

            // The greeting: the assistant and a speech bubble.
            RowLayout {
                objectName: "greetingRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 130
                spacing: 12
                Loader {
                    objectName: "avatarSlot"
                    Layout.preferredWidth: 110
                    Layout.preferredHeight: 110
                    source: home.avatarComponentUrl
                    sourceComponent: home.avatarComponentUrl.length > 0 ? null : avatarStandIn
                }
                KivoAnimated {
                    Layout.fillWidth: true
                    Layout.preferredHeight: bubble.implicitHeight
                    info: home.homeAnimations.containerOnPageLoadAnimation1
                    Rectangle {
                        id: bubble
                        width: parent.width
                        implicitHeight: greetingText.implicitHeight + 28
                        radius: 18
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        KivoText {
                            id: greetingText
                            objectName: "greetingText"
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: home.greeting
                            textStyle: KivoTheme.titleMedium
                        }
                    }
                }
            }

            CapturedBanner { Layout.fillWidth: true }

            BankSyncPromoCard {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                walletId: home.currentWalletId
                walletName: home.currentWalletName
                currencyCode: home.currentCurrencyCode
                multipleWalletMode: home.multipleWalletMode
                profileCreatedAt: home.profileCreatedAt
            }

            TotalBalanceCard {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                cardState: home.totalBalance
            }

            // The wallets.
            Rectangle {
                objectName: "multipleWalletChip"
                visible: home.showMultipleWalletChip
                Layout.preferredHeight: 36
                Layout.preferredWidth: toggleRow.implicitWidth + 24
                radius: 18
                color: home.multipleWalletMode ? KivoTheme.primary100 : KivoTheme.secondaryBackground
                border.width: 1
                border.color: home.multipleWalletMode ? KivoTheme.primary300 : KivoTheme.alternate
                RowLayout {
                    id: toggleRow
                    anchors.centerIn: parent
                    spacing: 6
                    KivoIcon {
                        name: home.multipleWalletMode ? "check_circle" : "radio_button_unchecked"
                        size: 18
                        color: home.multipleWalletMode ? KivoTheme.primary : KivoTheme.secondaryText
                    }
                    KivoText { text: CatalogueText.get("izcns84l", LocalizationsScope.languageCode); textStyle: KivoTheme.labelLarge } // Select multiple wallets
                }
                MouseArea { anchors.fill: parent; onClicked: home.toggleMultipleWalletMode() }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 95
                WalletCardStrip {
                    id: walletStrip
                    anchors.fill: parent
                    homeState: home
                }
                // Watches the strip's presses, passively. It lies over the strip, so it
                // sees a press before a card's tap area takes it: a point handler
                // passes over a point that an item already holds.
                Item {
                    anchors.fill: walletStrip
                    PointHandler { id: walletStripPress }
                }
            }
            CreditCardSummaryWidget {
                Layout.fillWidth: true
                summaryState: home.creditCardSummary
            }

            // The period block.
            KivoAnimated {
                objectName: "periodBlock"
                Layout.fillWidth: true
                Layout.preferredHeight: periodColumn.implicitHeight
                info: home.homeAnimations.columnOnPageLoadAnimation
                ColumnLayout {
                    id: periodColumn
                    width: parent.width
                    spacing: 12
                    HomePeriodSelector {
                        visible: home.hasSelection
                        homeState: home
                        onKindChipTapped: periodSheet.open()
                    }
                    Item {
                        objectName: "periodSection"
                        visible: home.hasSelection
                        Layout.fillWidth: true
                        Layout.preferredHeight: overviewSection.implicitHeight
                        clip: true
                        HomeOverviewSection {
                            id: overviewSection
                            x: home.swipe.swipeOffset
                            width: parent.width
                            homeState: home
                        }
                    }
                    EmptyWalletWidget {
                        objectName: "noWalletSelected"
                        visible: !home.hasSelection
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        message: CatalogueText.get("5zi1tfjh", LocalizationsScope.languageCode) // Please select a wallet first to view transaction data.
                    }
                }
            }

            // Room for the floating button.
            Item { Layout.preferredHeight: 80; Layout.fillWidth: true }
        }
    }

    KivoSpinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        visible: home.refreshing
        color: KivoTheme.primary
    }

    // The assistant's place until its avatar comes.
    Component {
        id: avatarStandIn
        Rectangle {
            radius: width / 2
            color: KivoTheme.primary50
            border.width: 2
            border.color: KivoTheme.primary200
            KivoIcon { anchors.centerIn: parent; name: "smart_toy"; size: 56; color: KivoTheme.primary }
        }
    }

    // Banners over the body.
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 0
        KivoAnimated {
            Layout.fillWidth: true
            Layout.preferredHeight: notice.implicitHeight
            visible: home.showNotice
            info: home.homeAnimations.noticeToUserOnPageLoadAnimation
            NoticeToUserWidget {
                id: notice
                objectName: "homeNotice"
                width: parent.width
                text: home.noticeText
                onClosed: home.closeNotice()
            }
        }
        KivoAnimated {
            Layout.fillWidth: true
            Layout.preferredHeight: banner.implicitHeight
            visible: home.showOfflineBanner
            info: home.homeAnimations.containerOnPageLoadAnimation2
            CheckInternetWidget { id: banner; objectName: "homeOfflineBanner"; width: parent.width }
        }
        Rectangle {
            objectName: "startUpFailedCard"
            visible: home.startUpFailed || home.walletsFailed
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: failedColumn.implicitHeight + 24
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.error
            ColumnLayout {
                id: failedColumn
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                spacing: 8
                KivoText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: home.failureText; textStyle: KivoTheme.bodyMedium }
                FFButtonWidget {
                    objectName: "startUpRetryButton"
                    text: home.retryText
                    // Sized by its text, as the kit's other retry buttons, with their padding.
                    options.paddingHorizontal: 20
                    action: function () { home.retryFailed() }
                }
            }
        }
    }

    // The add button, or the multiple-wallet pill.
    KivoAnimated {
        id: fab
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        width: home.multipleWalletMode ? multiPill.width : 56
        height: 56
        info: home.homeAnimations.floatingActionButtonOnPageLoadAnimation
        KivoIconButton {
            id: addButton
            objectName: "addButton"
            visible: !home.multipleWalletMode
            iconName: "add"
            iconColor: "white"
            iconSize: 28
            buttonSize: 56
            borderRadius: 28
            fillColor: KivoTheme.primary
            action: function () { home.openAddTransaction(false) }
        }
        Rectangle {
            id: multiPill
            objectName: "multipleWalletPill"
            visible: home.multipleWalletMode
            anchors.right: parent.right
            height: 56
            width: multiRow.implicitWidth + 32
            radius: 28
            color: KivoTheme.primary
            RowLayout {
                id: multiRow
                anchors.centerIn: parent
                spacing: 8
                KivoIcon { name: "layers"; size: 20; color: "white" }
                KivoText {
                    objectName: "multipleWalletPillText"
                    text: home.multipleWalletPillText
                    textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: "white"})
                }
                Rectangle {
                    width: 22; height: 22; radius: 11; color: Qt.rgba(1, 1, 1, 0.25)
                    KivoIcon { anchors.centerIn: parent; name: "close"; size: 14; color: "white" }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: home.tapMultipleWalletPill() }
        }
    }

    // The update check of each new home page, once its first frame is up.
    AutoUpdateCheckerWidget { anchors.fill: parent }

    HomePageStateSelectionWidget {
        id: periodSheet
        onClosed: home.periodSheetClosed()
    }

    // The first-run coach mark on the + button.
    Loader {
        anchors.fill: parent
        active: home.walkthroughShown
        sourceComponent: CoachMarkOverlay {
            targetItem: addButton
            skipText: home.walkthroughSkipText
            onSkipped: home.skipWalkthrough()
            onTargetTapped: home.tapWalkthroughTarget()
            onOverlayTapped: home.finishWalkthrough()
            WalkthroughHomepageWidget {
                width: parent.width
                text: home.walkthroughCardText
            }
        }
    }
}
