import QtQuick
import Dovra

// Intro slide: the assistant answering how much was spent this month.
IntroSlideSurface {
    id: root
    objectName: "introAnalysisSlide"
    bottomEndImage: "qrc:/qt/qml/Dovra/assets/images/analysis-research.png"
    bottomEndSize: Qt.size(136, 136)

    IntroSlidesState { id: slides; languageCode: LocalizationsScope.languageCode }

    IntroUserBubble { text: slides.texts.monthQuestion }
    IntroDovraBubble {
        id: reply
        objectName: "introAnalysisReply"
        widthFactor: 0.92
        Column {
            width: reply.contentWidth
            spacing: 6
            KivoText {
                objectName: "introMonthSpent"
                width: parent.width
                text: slides.texts.monthSpent
                textStyle: KivoTheme.bodyMedium
                wrapMode: Text.WordWrap
            }
            IntroReplyBullet { label: slides.texts.rentHome; value: slides.texts.rentAmount; color: KivoTheme.primary }
            IntroReplyBullet { label: slides.texts.diningOut; value: slides.texts.diningOutAmount; color: KivoTheme.error }
            IntroReplyBullet { label: slides.texts.groceries; value: slides.texts.groceriesAmount; color: KivoTheme.secondary }
            IntroReplyBullet { label: slides.texts.utilities; value: slides.texts.utilitiesAmount; color: KivoTheme.warning }
            KivoText {
                width: parent.width
                text: slides.texts.diningShare
                textStyle: KivoTheme.bodyMedium
                wrapMode: Text.WordWrap
            }
            KivoText {
                width: parent.width
                text: slides.texts.steadyElsewhere
                textStyle: KivoTheme.bodyMedium
                wrapMode: Text.WordWrap
            }
        }
    }
}
