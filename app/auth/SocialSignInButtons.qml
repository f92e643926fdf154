import QtQuick
import Dovra

// "or", then the Google and Apple buttons, shown on every platform.
Column {
    id: root
    property string orText
    property string googleText
    property string appleText
    property var googleAction: null
    property var appleAction: null

    spacing: 12

    KivoText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.orText
        textStyle: KivoTheme.labelMedium
        color: KivoTheme.secondaryText
    }

    component BrandButton: FFButtonWidget {
        width: root.width
        options: FFButtonOptions {
            height: 48
            color: KivoTheme.secondaryBackground
            borderColor: KivoTheme.alternate
            borderWidth: 1
            borderRadius: 12
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
        }
    }

    BrandButton {
        id: google
        objectName: "googleButton"
        text: root.googleText
        action: root.googleAction
        BrandMark {
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
            visible: !google.loading
            kind: "google"
        }
    }
    BrandButton {
        id: apple
        objectName: "appleButton"
        text: root.appleText
        action: root.appleAction
        BrandMark {
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
            visible: !apple.loading
            kind: "apple"
        }
    }
}
