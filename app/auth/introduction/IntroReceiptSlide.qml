import QtQuick
import Dovra

// Intro slide: a receipt being analysed into two recorded expenses.
IntroSlideSurface {
    id: root
    objectName: "introReceiptSlide"

    IntroSlidesState { id: slides; languageCode: LocalizationsScope.languageCode }

    Row {
        width: parent.width
        spacing: 8
        IntroCurvyArrow { color: KivoTheme.primaryText; slides: slides }
        Item {
            id: receiptBox
            width: Math.min(150, parent.width - 42)
            height: receipt.height + 10
            IntroReceiptPaper {
                id: receipt
                width: parent.width
                slides: slides
            }
            // The label overhangs the receipt's lower end corner.
            Rectangle {
                objectName: "introAnalysingLabel"
                x: receiptBox.width - 22
                y: receipt.height + 6 - height
                width: Math.min(140, pillRow.implicitWidth + 16)
                height: 22
                radius: height / 2
                color: KivoTheme.primary
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 16)
                    spacing: 4
                    KivoIcon {
                        name: "photo_camera"
                        size: 12
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KivoText {
                        width: Math.min(implicitWidth, 140 - 16 - 16)
                        text: slides.texts.analysingImage
                        textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontWeight: 600, color: "white"})
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
    IntroRecordedCard {
        label: slides.texts.recordedExpense
        emoji: "🧻"
        category: slides.texts.homeSupply
        note: slides.texts.tissuesNote
        amount: slides.texts.tissuesAmount
        date: slides.todayDate
    }
    IntroRecordedCard {
        label: slides.texts.recordedExpense
        emoji: "🥛"
        category: slides.texts.grocery
        note: slides.texts.milk
        amount: slides.texts.milkAmount
        date: slides.todayDate
    }
}
