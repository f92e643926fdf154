import QtQuick
import Dovra

// Intro slide: a chat message logging a dinner, the assistant's teasing reply and the
// recorded expense.
IntroSlideSurface {
    id: root
    objectName: "introChatSlide"
    topStartImage: "qrc:/qt/qml/Dovra/assets/images/intro-chat.png"
    topStartSize: Qt.size(78, 78)
    bottomEndImage: "qrc:/qt/qml/Dovra/assets/images/intro-voice.png"
    bottomEndSize: Qt.size(74, 74)

    IntroSlidesState { id: slides; languageCode: LocalizationsScope.languageCode }

    IntroUserBubble { text: slides.texts.chatMessage }
    IntroDovraBubble {
        widthFactor: 1
        KivoText {
            width: parent.width
            text: slides.texts.chatReply
            textStyle: KivoTheme.bodyMedium
            wrapMode: Text.WordWrap
        }
    }
    IntroRecordedCard {
        label: slides.texts.recordedExpense
        emoji: "🍜"
        category: slides.texts.foodAndDrinks
        note: slides.texts.dinnerNote
        amount: slides.texts.recordedAmount
        date: slides.yesterdayDate
    }
}
