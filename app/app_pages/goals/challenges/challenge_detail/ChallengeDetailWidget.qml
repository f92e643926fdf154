import QtQuick
import QtQuick.Controls
import Dovra

// A challenge's detail page: header with the goal and the end date, the ended banner,
// the podium (second, first, third) and the ranking below it, "Invite friends", the
// viewer's own records by day (pull to read again) and "Add record". Behaviour lives
// in ChallengeDetailWidgetState.
Item {
    id: page
    objectName: "challengeDetailPage"
    property RoutePageEntry routePage
    property alias challenge: detail.challenge
    readonly property alias pageState: detail
    readonly property alias inviteSheet: inviteSheet
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    ChallengeDetailWidgetState { id: detail }
    Component.onCompleted: Qt.callLater(detail.start)

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        KivoText {
            objectName: "detailTitle"
            anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: detail.title
            textStyle: KivoTheme.titleLarge
        }
        KivoIconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { detail.close() }
        }
    }

    BackendQueryLoadingWidget {
        anchors.centerIn: parent
        visible: detail.stage === ChallengeDetailWidgetState.Loading
    }
    Column {
        objectName: "detailError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: detail.stage === ChallengeDetailWidgetState.Failed || detail.stage === ChallengeDetailWidgetState.Missing
        spacing: 12
        KivoText {
            objectName: "detailErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: detail.errorText
            color: KivoTheme.error
            textStyle: KivoTheme.bodyMedium
        }
        FFButtonWidget {
            objectName: "detailRetry"
            visible: detail.stage === ChallengeDetailWidgetState.Failed
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(160, implicitWidth)
            text: detail.retryText
            options.paddingHorizontal: 20
            options.height: 40
            options.borderRadius: 16
            action: function () { detail.reload() }
        }
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; topMargin: 8 }
        visible: detail.stage === ChallengeDetailWidgetState.Content
        contentHeight: body.implicitHeight + 120
        clip: true
        // Pulling past the top reads the challenge again.
        onDragEnded: if (contentY < -70) detail.reload()

        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 16

            Item {
                width: parent.width
                height: Math.max(kind.implicitHeight, figures.implicitHeight)
                KivoText {
                    id: kind
                    text: page.text("l4o6zw0m")  // Savings challenge
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                }
                Column {
                    id: figures
                    anchors.right: parent.right
                    spacing: 2
                    KivoText {
                        objectName: "goalLine"
                        anchors.right: parent.right
                        text: page.text("fv6gdi5q") + " " + detail.goalText  // Goal amount:
                        textStyle: KivoTheme.bodySmall
                    }
                    KivoText {
                        objectName: "endDateLine"
                        anchors.right: parent.right
                        text: page.text("nzkwsm92") + " " + detail.endDateText  // End date:
                        textStyle: KivoTheme.bodySmall
                    }
                }
            }

            Rectangle {
                objectName: "endedBanner"
                visible: detail.ended
                width: parent.width
                height: 40
                radius: 12
                color: Qt.rgba(KivoTheme.error.r, KivoTheme.error.g, KivoTheme.error.b, 0.12)
                KivoText {
                    anchors.centerIn: parent
                    text: page.text("r7ha9afp")  // Challenge ended!
                    textStyle: KivoTheme.titleSmall
                    color: KivoTheme.error
                }
            }

            // The podium and the ranking below it.
            Rectangle {
                width: parent.width
                height: podiumColumn.implicitHeight + 32
                radius: 20
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                Column {
                    id: podiumColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 12
                    Row {
                        objectName: "podium"
                        width: parent.width
                        height: 210
                        spacing: 8
                        Repeater {
                            model: detail.podium
                            delegate: Item {
                                id: place
                                required property var modelData
                                required property int index
                                // Second, first, third: the first stands in the middle, raised.
                                readonly property bool first: index === 1
                                readonly property color medal: index === 1 ? "#FFA500" : (index === 0 ? "#C0C0C0" : "#CD7F32")
                                objectName: "podiumPlace_" + modelData.place
                                width: (podiumColumn.width - 16) / 3
                                height: parent.height
                                Column {
                                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                    spacing: 4
                                    KivoIcon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        name: "emoji_events"; size: place.first ? 30 : 24; color: place.medal
                                    }
                                    KivoText {
                                        objectName: "placeName"
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        elide: Text.ElideRight
                                        text: place.modelData.name
                                        textStyle: KivoTheme.titleSmall
                                    }
                                    KivoText {
                                        objectName: "placeTotal"
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        elide: Text.ElideRight
                                        text: place.modelData.totalText
                                        textStyle: KivoTheme.bodySmall
                                    }
                                    KivoText {
                                        objectName: "placeProgress"
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: place.modelData.progressText
                                        textStyle: KivoTheme.bodySmall
                                        color: KivoTheme.secondaryText
                                    }
                                    Rectangle {
                                        width: parent.width
                                        height: place.first ? 90 : (place.index === 0 ? 66 : 50)
                                        radius: 12
                                        gradient: Gradient {
                                            GradientStop { position: 0; color: place.medal }
                                            GradientStop { position: 1; color: Qt.rgba(place.medal.r, place.medal.g, place.medal.b, 0.25) }
                                        }
                                        KivoText {
                                            anchors.centerIn: parent
                                            text: place.modelData.place
                                            textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {color: "white"})
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        objectName: "ranking"
                        visible: detail.ranking.length > 0
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: detail.ranking
                            delegate: Item {
                                required property var modelData
                                objectName: "rank_" + modelData.rank
                                width: podiumColumn.width
                                height: 32
                                KivoText {
                                    id: rankNumber
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 28
                                    text: modelData.rank
                                    textStyle: KivoTheme.titleSmall
                                    color: KivoTheme.secondaryText
                                }
                                KivoText {
                                    anchors { left: rankNumber.right; right: rankTotal.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    elide: Text.ElideRight
                                    text: modelData.name
                                    textStyle: KivoTheme.bodyMedium
                                }
                                KivoText {
                                    id: rankTotal
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    text: modelData.totalText
                                    textStyle: KivoTheme.titleSmall
                                }
                            }
                        }
                    }
                }
            }

            FFButtonWidget {
                objectName: "inviteFriendsButton"
                width: parent.width
                text: page.text("tturx82q")  // Invite friends
                options.width: width
                options.height: 48
                options.borderRadius: 16
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { inviteSheet.open() }
            }

            // The viewer's own records.
            Item {
                width: parent.width
                height: 24
                KivoText { text: page.text("goal_detail.activity"); textStyle: KivoTheme.titleMedium }  // Activity
                KivoText {
                    objectName: "historyCount"
                    anchors.right: parent.right
                    text: detail.countText
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.secondaryText
                }
            }
            KivoSpinner {
                objectName: "recordsLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: detail.recordsStage === ChallengeDetailWidgetState.Loading
                color: KivoTheme.primary
            }
            Column {
                objectName: "recordsError"
                visible: detail.recordsStage === ChallengeDetailWidgetState.Failed
                width: parent.width
                spacing: 8
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: detail.recordsErrorText
                    color: KivoTheme.error
                    textStyle: KivoTheme.bodyMedium
                }
                FFButtonWidget {
                    objectName: "recordsRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(160, implicitWidth)
                    text: detail.retryText
                    options.paddingHorizontal: 20
                    options.height: 40
                    options.borderRadius: 16
                    action: function () { detail.reload() }
                }
            }
            EmptyStatsWidget {
                objectName: "historyEmpty"
                visible: detail.recordsStage === ChallengeDetailWidgetState.Content && detail.records.length === 0
                width: parent.width
                title: page.text("1tpnqdm9")  // No record yet. Tap '+' to add your transaction.
            }
            Repeater {
                objectName: "historyRows"
                model: detail.recordsStage === ChallengeDetailWidgetState.Content ? detail.records : []
                delegate: DayHeadedRow {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "historyRow_" + index
                    width: body.width
                    dayHeading: modelData.dayHeading
                    opacity: 0
                    transform: Translate { id: slide; y: -10 }
                    Component.onCompleted: appear.start()
                    ParallelAnimation {
                        id: appear
                        NumberAnimation { target: entry; property: "opacity"; to: 1; duration: 600; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: slide; property: "y"; to: 0; duration: 600; easing.type: Easing.InOutQuad }
                    }
                    GoalHistoryCard {
                        width: entry.width
                        record: entry.modelData
                        onTapped: detail.openRecord(entry.index)
                    }
                }
            }
        }
    }

    FFButtonWidget {
        objectName: "addRecordButton"
        visible: detail.stage === ChallengeDetailWidgetState.Content
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: Math.max(180, implicitWidth)
        text: "+  " + page.text("goal_detail.add_record")  // Add record
        options.paddingHorizontal: 24
        options.height: 50
        options.borderRadius: 25
        action: function () { detail.addRecord() }
    }

    ChallengeInviteLinkWidget {
        id: inviteSheet
        challengeId: detail.challengeId
        onClosed: detail.reload()
    }
}
