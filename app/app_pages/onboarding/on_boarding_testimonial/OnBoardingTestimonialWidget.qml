import QtQuick
import Dovra

// The testimonials: four usage figures in a card, three five-star reviews and the
// button on to the commitment step, which fades in. Behaviour lives in
// OnBoardingTestimonialWidgetState.
Item {
    id: page
    objectName: "onBoardingTestimonialPage"
    property RoutePageEntry routePage
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoardingTestimonialWidgetState { id: step }
    Component.onCompleted: step.start()

    component Card: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : 0
        height: inner.implicitHeight + 32
        radius: 16
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
        border.width: 1
        Rectangle { z: -1; anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: -3; radius: 16; color: Qt.rgba(0, 0, 0, 0.04) }
        Column { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 8 }
    }
    component Figure: Column {
        property string value
        property string caption
        property bool starred: false
        width: parent ? parent.width : 0
        spacing: 2
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            KivoText {
                text: parent.parent.value
                textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {color: KivoTheme.primary, fontWeight: 700})
            }
            KivoIcon { visible: parent.parent.starred; name: "star"; size: 26; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: parent.caption
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
    }
    component Review: Card {
        property string review
        Row {
            spacing: 2
            Repeater { model: 5; KivoIcon { name: "star"; size: 20; color: "#F5B400" } }
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: parent.parent.review
            textStyle: KivoTheme.bodyMedium
        }
    }

    OnboardingProgressBar {
        id: bar
        step: step.step
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 20; rightMargin: 20; topMargin: 12 }
    }

    Flickable {
        id: scroller
        objectName: "testimonialScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        OnboardingContentColumn {
            id: body
            x: 20
            width: scroller.width - 40
            topPadding: 24
            spacing: 16

            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("9obldzxl") // Trusted by customers
                textStyle: KivoTheme.headlineSmall
            }
            Card {
                objectName: "testimonialFigures"
                Row {
                    width: parent.width
                    Column {
                        width: parent.width / 2
                        spacing: 16
                        Figure { value: page.text("uoa2j15m"); caption: page.text("h7dglof7") } // 500K+ Active users
                        Figure { value: page.text("4hqm55wq"); caption: page.text("ts5bx1pu"); starred: true } // 4.8 10,000+ reviews
                    }
                    Column {
                        width: parent.width / 2
                        spacing: 16
                        Figure { value: page.text("cxog5caz"); caption: page.text("wh8h8kqr") } // 10M+ Recorded transactions
                        Figure { value: page.text("6irrwx69"); caption: page.text("ty8j3k0r") } // 100+ Countries
                    }
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("gg34hssw") // Hear what our users says
                textStyle: KivoTheme.titleLarge
            }
            Review { objectName: "review_eeu0gyhv"; review: page.text("eeu0gyhv") }
            Review { objectName: "review_kuu9lb22"; review: page.text("kuu9lb22") }
            Review { objectName: "review_92g9pkeb"; review: page.text("92g9pkeb") }
            // Room for the last card to scroll clear of the button.
            Item { width: 1; height: 60 + startButton.height }
        }
    }

    OnboardingFadeInButton {
        id: startButton
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        text: page.text("1jv7irnu") // Start tracking
        action: function () { step.submit() }
    }
}
