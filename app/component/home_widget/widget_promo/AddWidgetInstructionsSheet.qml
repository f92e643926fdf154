import QtQuick
import QtQuick.Controls
import Dovra

// How to put the widget on this desktop: three numbered steps and "Got it".
KivoSheet {
    id: sheet
    objectName: "addWidgetInstructionsSheet"
    readonly property alias sheetResult: result
    readonly property var texts: WidgetPromoTexts.instructions(LocalizationsScope.languageCode)

    radius: 24
    onClosed: result.finish("")

    SheetResult { id: result }

    component Step: Row {
        property int number
        property string text
        spacing: 12
        Rectangle {
            width: 24; height: 24; radius: 12
            color: KivoTheme.primary
            KivoText { anchors.centerIn: parent; text: parent.parent.number; textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: "white"}) }
        }
        KivoText {
            width: parent.width - 36
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            text: parent.text
            textStyle: KivoTheme.bodyLarge
        }
    }

    Column {
        width: parent.width
        spacing: 16
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: KivoTheme.alternate }
        KivoText { width: parent.width; wrapMode: Text.Wrap; text: sheet.texts.title; textStyle: KivoTheme.headlineSmall }
        Step { width: parent.width; number: 1; text: sheet.texts.step1 }
        Step { width: parent.width; number: 2; text: sheet.texts.step2 }
        Step { width: parent.width; number: 3; text: sheet.texts.step3 }
        FFButtonWidget {
            objectName: "addWidgetGotIt"
            width: parent.width
            text: sheet.texts.gotIt
            action: function () { sheet.close() }
            options.height: 50
            options.borderRadius: 12
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
        }
    }
}
