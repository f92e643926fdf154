import QtQuick
import Qt.labs.lottieqt
import Dovra

// The second motivational page on the motivational gradient: title, subtitle, the
// growing plant, a line of text and the button to the testimonials, which fades in.
// Behaviour lives in OnBoardingMotivational2WidgetState.
Item {
    id: page
    objectName: "onBoardingMotivational2Page"
    property RoutePageEntry routePage
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnBoardingMotivational2WidgetState { id: step }
    Connections {
        target: page.Window.window
        enabled: !step.plantGrowing
        function onFrameSwapped() { step.firstFrameShown() }
    }

    OnboardingMotivationalFrame {
        anchors.fill: parent
        step: step.step
        buttonText: page.text("nyhse52s") // See what others say
        buttonAction: function () { step.submit() }

        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.text("qnzpa140") // Take control of your money
            textStyle: KivoTheme.headlineSmall
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.text("osk3ajcu") // Designed for real life — not unrealistic budgeting.
            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.secondaryText})
        }
        Item {
            width: parent.width
            height: 200
            LottieAnimation {
                id: plant
                objectName: "growingPlant"
                // The file is drawn on a 200 x 200 canvas. The page steps its frames
                // itself, once from the first to the last, which then stays.
                width: 200
                height: 200
                anchors.centerIn: parent
                scale: Math.min(parent.width, parent.height) / 200
                source: "qrc:/qt/qml/Dovra/assets/jsons/Growing_Plant.json"
                autoPlay: false
                property real frame: 0
                onFrameChanged: showFrame(Math.round(frame))
                // Untyped, so it is run by the engine, which takes the frame overload of
                // gotoAndStop for a number; the ahead-of-time compiled call took the one
                // naming a marker, which finds none and leaves the first frame standing.
                function showFrame(frameNumber) { gotoAndStop(frameNumber) }
                NumberAnimation on frame {
                    running: step.plantGrowing && plant.status === LottieAnimation.Ready
                    from: plant.startFrame
                    // The end frame itself lies past the drawing.
                    to: plant.endFrame - 1
                    // The frames are known once the file is read.
                    duration: ReduceMotion.enabled ? 0 : Math.max(0, 1000 * (plant.endFrame - 1 - plant.startFrame) / Math.max(1, plant.frameRate))
                }
            }
        }
        KivoText {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: page.text("ozlll99f") // Make every dollar count with smarter spending habits.
            textStyle: KivoTheme.bodyLarge
        }
    }
}
