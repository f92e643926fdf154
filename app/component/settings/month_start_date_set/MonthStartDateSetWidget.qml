import QtQuick
import QtQuick.Controls
import Dovra

// The month start dialog's card: the wheel of the days 1 to 28 (a spinner until the
// stored day is known), an error line when reading or saving failed, and Confirm.
// Up and Down turn the wheel, Enter confirms. Behaviour lives in
// MonthStartDateSetWidgetState.
SettingsDialogCard {
    id: view
    objectName: "monthStartDialog"
    required property MonthStartDateSetWidgetState viewState
    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    Keys.onReturnPressed: confirm.tap()
    Keys.onEnterPressed: confirm.tap()
    Keys.onUpPressed: if (wheel.currentIndex > 0) wheel.currentIndex -= 1
    Keys.onDownPressed: if (wheel.currentIndex < wheel.count - 1) wheel.currentIndex += 1

    KivoText {
        width: parent.width
        wrapMode: Text.Wrap
        text: view.text("oedt3plv") // Set the day for the start of the month.
        textStyle: KivoTheme.titleSmall
    }
    Item {
        width: parent.width
        height: 200
        InlineLoadingWidget {
            anchors.centerIn: parent
            visible: !view.viewState.ready && view.viewState.errorText.length === 0
        }
        Rectangle {
            visible: wheel.visible
            anchors.centerIn: parent
            width: parent.width
            height: 44
            radius: 12
            color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.12)
        }
        Tumbler {
            id: wheel
            objectName: "monthStartWheel"
            visible: view.viewState.ready
            anchors.fill: parent
            model: 28
            wrap: false
            visibleItemCount: 5
            onCurrentIndexChanged: if (visible) view.viewState.choose(currentIndex)
            onVisibleChanged: if (visible) currentIndex = view.viewState.chosenDay - 1
            delegate: KivoText {
                required property int index
                readonly property bool selected: index + 1 === view.viewState.chosenDay
                text: String(index + 1)
                height: 44
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: selected ? KivoTheme.primaryText : KivoTheme.secondaryText
                font.pixelSize: 18
                font.weight: selected ? Font.DemiBold : Font.Normal
            }
        }
    }
    KivoText {
        objectName: "monthStartError"
        visible: view.viewState.errorText.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: view.viewState.errorText
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
    }
    OnboardingMainButton {
        id: confirm
        objectName: "monthStartConfirm"
        width: parent.width
        text: view.text("i3cykfgk") // Confirm
        action: view.viewState.canConfirm ? function () { return view.viewState.saveTask() } : null
    }
}
