import QtQuick
import Dovra

// The five-page introduction: a background picture behind a carousel of headline
// pages and intro slides, an arrow on each page and an expanding-dots indicator.
Rectangle {
    id: page
    objectName: "introductionPage"
    property RoutePageEntry routePage
    readonly property string language: LocalizationsScope.languageCode
    readonly property real screenWidth: Window.window ? Window.window.width : width
    readonly property real screenHeight: Window.window ? Window.window.height : height

    color: KivoTheme.primaryBackground

    IntroductionWidgetState {
        id: intro
        onMoveToPage: (target, durationMs) => carousel.animateToPage(target, durationMs)
    }

    // A tap anywhere takes the keyboard focus away.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => { page.forceActiveFocus(); mouse.accepted = false }
    }

    KivoRoundedImage {
        objectName: "introductionBackground"
        anchors.fill: parent
        radius: 8
        source: intro.backgroundPicture(page.screenWidth, KivoTheme.dark)
    }

    KivoPageCarousel {
        id: carousel
        objectName: "introductionCarousel"
        anchors { fill: parent; topMargin: 48; bottomMargin: 48 }
        pageCount: intro.pageCount

        delegate: Item {
            id: slidePage
            required property int index
            readonly property var row: intro.pages[index]
            objectName: "introductionPage_" + index
            width: carousel.width
            height: carousel.height

            KivoAnimated {
                id: textBlock
                objectName: "introductionText_" + slidePage.index
                info: intro.textAnimation(slidePage.index)
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: Math.min(320, parent.width - 32)
                height: textColumn.height

                Column {
                    id: textColumn
                    width: parent.width
                    spacing: 12
                    KivoText {
                        objectName: "introductionTitle_" + slidePage.index
                        width: parent.width
                        text: CatalogueText.get(slidePage.row.titleKey, page.language)
                        textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {letterSpacing: 0.24, lineHeight: 1.3})
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    KivoText {
                        objectName: "introductionSubtitle_" + slidePage.index
                        width: parent.width
                        text: CatalogueText.get(slidePage.row.subtitleKey, page.language)
                        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
                            fontSize: 16, fontWeight: 400, color: KivoTheme.secondaryText, lineHeight: 1.3})
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            // Headline pages: the picture at the bottom of the page.
            KivoRoundedImage {
                visible: slidePage.row.picture !== ""
                anchors { bottom: parent.bottom; bottomMargin: 64; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 32
                height: page.screenHeight * 0.3
                radius: 8
                source: slidePage.row.picture
                fillMode: Image.PreserveAspectFit
            }

            // Slide pages: the slide in a box of 60 % of the screen height under the text.
            Loader {
                active: slidePage.row.slide !== ""
                anchors { top: textBlock.bottom; topMargin: 16; left: parent.left; right: parent.right; margins: 24 }
                height: Math.min(page.screenHeight * 0.6, slidePage.height - textBlock.height - 16 - 64)
                source: {
                    switch (slidePage.row.slide) {
                    case "chat": return "IntroChatSlide.qml"
                    case "receipt": return "IntroReceiptSlide.qml"
                    case "analysis": return "IntroAnalysisSlide.qml"
                    }
                    return ""
                }
            }

            KivoIconButton {
                objectName: "introductionArrow_" + slidePage.index
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16 }
                buttonSize: 40
                borderRadius: 20
                borderWidth: 1
                borderColor: KivoTheme.secondary
                fillColor: KivoTheme.secondary
                iconName: "arrow_forward"
                iconSize: 20
                iconColor: KivoTheme.secondaryBackground
                action: function () { intro.arrowTapped(slidePage.index) }
            }
        }
    }

    KivoExpandingDotsIndicator {
        objectName: "introductionIndicator"
        anchors { horizontalCenter: carousel.horizontalCenter; bottom: carousel.bottom; bottomMargin: 16 - 11 }
        count: intro.pageCount
        position: carousel.position
        activeColor: KivoTheme.primaryText
        inactiveColor: KivoTheme.secondaryText
        onDotClicked: index => intro.dotTapped(index)
    }

    // The page has no back control of its own; the kit's sits in the top margin.
    KivoBackButton {
        x: 8
        y: 4
    }
}
