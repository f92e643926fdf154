import QtQuick
import Dovra

// The page around a recurring form: its title and close button, the fields, and the
// page's buttons under them (`buttons`). A tap outside a field takes the keyboard away.
Item {
    id: page
    required property RecurringFormState form
    property string titleText
    property var keys: ({})
    property bool digitsOnlyInterval: false
    default property alias buttons: buttonColumn.data

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true

        Column {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 20

            Item {
                width: parent.width
                // Long titles take a second line rather than being cut.
                height: Math.max(40, formTitle.implicitHeight)
                KivoText {
                    id: formTitle
                    objectName: "formTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 48
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: page.titleText
                    textStyle: KivoTheme.headlineSmall
                }
                KivoIconButton {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { page.form.close() }
                }
            }
            RecurringFormFields {
                width: parent.width
                form: page.form
                keys: page.keys
                digitsOnlyInterval: page.digitsOnlyInterval
            }
            Column {
                id: buttonColumn
                width: parent.width
                spacing: 12
            }
        }
    }

    Component.onCompleted: Qt.callLater(form.start)
}
