import QtQuick
import QtQuick.Controls
import Dovra

// The home page's promotion of the home-screen widget (opened by
// WidgetPromoSheets::showWidgetPromoSheet). It ends with "add", "skip" or, closed any
// other way, "".
KivoSheet {
    id: sheet
    objectName: "widgetPromoSheet"
    readonly property alias sheetResult: result
    readonly property var texts: WidgetPromoTexts.promo(LocalizationsScope.languageCode)
    property string choice: ""

    radius: 24
    bottomPadding: 20 + Qt.inputMethod.keyboardRectangle.height
    onClosed: result.finish(sheet.choice)

    SheetResult { id: result }

    Column {
        width: parent.width
        spacing: 16
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: KivoTheme.alternate }
        Flickable {
            width: parent.width
            height: Math.min(promoBody.implicitHeight, (sheet.parent ? sheet.parent.height * 0.85 : 600) - 200)
            contentHeight: promoBody.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            WidgetPromoBody { id: promoBody; width: parent.width; compact: true }
        }
        FFButtonWidget {
            objectName: "widgetPromoAdd"
            width: parent.width
            text: sheet.texts.add
            action: function () { sheet.choice = "add"; sheet.close() }
            options.height: 50
            options.borderRadius: 12
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
        }
        FFButtonWidget {
            objectName: "widgetPromoLater"
            width: parent.width
            text: sheet.texts.later
            action: function () { sheet.choice = "skip"; sheet.close() }
            options.color: "transparent"
            options.textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
    }
}
