import QtQuick
import Dovra

// The three-slide introduction: the current slide's title and subtitle near the top,
// the picture carousel, the dots and Continue at the bottom.
Rectangle {
    id: page
    objectName: "introductionTemplate2Page"
    property RoutePageEntry routePage
    readonly property string language: LocalizationsScope.languageCode
    readonly property real screenWidth: Window.window ? Window.window.width : width

    color: KivoTheme.primaryBackground

    IntroductionTemplate2WidgetState {
        id: intro
        onMoveToPage: (target, durationMs) => carousel.animateToPage(target, durationMs)
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => { page.forceActiveFocus(); mouse.accepted = false }
    }

    Image {
        anchors.fill: parent
        source: intro.backgroundPicture(page.screenWidth, KivoTheme.dark)
        fillMode: Image.PreserveAspectCrop
    }

    KivoAnimated {
        id: titleBlock
        objectName: "template2TitleBlock"
        info: intro.titleAnimation
        hasBeenTriggered: true
        anchors { top: parent.top; topMargin: 64; horizontalCenter: parent.horizontalCenter }
        width: Math.min(320, parent.width - 32)
        height: titleColumn.height

        Column {
            id: titleColumn
            width: parent.width
            spacing: 12
            KivoText {
                objectName: "template2Title"
                width: parent.width
                text: intro.slideTitle(intro.pageViewCurrentIndex, page.language)
                textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {
                    fontSize: 24, fontWeight: 600, lineHeight: 1.3, color: KivoTheme.primaryText})
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            KivoText {
                objectName: "template2Subtitle"
                width: parent.width
                text: intro.slideSubtitle(intro.pageViewCurrentIndex, page.language)
                textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {
                    fontSize: 18, fontWeight: 400, lineHeight: 1.3, color: KivoTheme.secondaryText})
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    KivoPageCarousel {
        id: carousel
        objectName: "template2Carousel"
        anchors { top: titleBlock.bottom; topMargin: 24; bottom: dots.top; bottomMargin: 16; left: parent.left; right: parent.right }
        pageCount: intro.slideCount
        onPageSettled: index => intro.settledOn(index)

        delegate: Item {
            required property int index
            width: carousel.width
            height: carousel.height
            Image {
                objectName: "template2Picture_" + index
                anchors { fill: parent; leftMargin: 48; rightMargin: 48; topMargin: index === 2 ? 32 : 0; bottomMargin: index === 2 ? 32 : 0 }
                source: intro.slidePicture(index, KivoTheme.dark)
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
        }
    }

    KivoExpandingDotsIndicator {
        id: dots
        objectName: "template2Indicator"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: continueButton.top; bottomMargin: 16 }
        count: intro.slideCount
        position: carousel.position
        activeColor: KivoTheme.primaryText
        inactiveColor: KivoTheme.secondaryText
        onDotClicked: index => intro.dotTapped(index)
    }

    FFButtonWidget {
        id: continueButton
        objectName: "template2Continue"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; bottomMargin: 32 }
        text: CatalogueText.get("hpznexxo", page.language) // Continue
        options: FFButtonOptions {
            height: 50
            width: continueButton.width
            borderRadius: 16
            color: KivoTheme.primary
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
        }
        action: function () { intro.continueTapped() }
    }

    // The page has no back control of its own; the kit's sits in the top margin.
    KivoBackButton {
        x: 8
        y: 4
    }
}
