import QtQuick
import Dovra

// The promotion's content: the mock widget, a title, a subtitle and three benefits.
// Compact (the home sheet) only tightens the gaps.
Column {
    id: body
    property bool compact: false
    readonly property var texts: WidgetPromoTexts.promo(LocalizationsScope.languageCode)

    component Benefit: Row {
        property string icon
        property string text
        spacing: 12
        KivoIcon { name: parent.icon; size: 20; color: KivoTheme.primaryText }
        KivoText {
            width: parent.width - 32
            wrapMode: Text.Wrap
            text: parent.text
            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 500})
        }
    }

    Item { width: 1; height: body.compact ? 0 : 16 }
    WidgetPreview { objectName: "widgetPreview"; anchors.horizontalCenter: parent.horizontalCenter; texts: body.texts }
    Item { width: 1; height: body.compact ? 20 : 32 }
    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: body.texts.title
        textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 600})
    }
    Item { width: 1; height: 8 }
    KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: body.texts.subtitle
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
    }
    Item { width: 1; height: body.compact ? 20 : 28 }
    Column {
        width: parent.width
        spacing: 14
        Benefit { width: parent.width; icon: "visibility"; text: body.texts.benefitSee }
        Benefit { width: parent.width; icon: "bolt"; text: body.texts.benefitTap }
        Benefit { width: parent.width; icon: "trending_up"; text: body.texts.benefitTrack }
    }
}
