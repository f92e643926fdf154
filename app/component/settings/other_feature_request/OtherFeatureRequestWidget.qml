import QtQuick
import Dovra

// The suggestion sheet (opened by showOtherFeatureRequestSheet): the handle, the title,
// the free-text field and Send. It cannot be dragged away; a tap outside, Escape or
// back close it. Behaviour lives in OtherFeatureRequestWidgetState.
KivoSheet {
    id: sheet
    objectName: "otherFeatureRequestSheet"
    readonly property alias sheetResult: result
    readonly property alias sheetState: request
    readonly property string lang: LocalizationsScope.languageCode

    radius: 24
    bottomPadding: 24 + Qt.inputMethod.keyboardRectangle.height
    onClosed: result.finish("")

    SheetResult { id: result }
    OtherFeatureRequestWidgetState {
        id: request
        onFinished: result.finish("sent")
    }

    Column {
        width: parent.width
        spacing: 20
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            objectName: "otherFeatureRequestTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: CatalogueText.get("u4rdzogt", sheet.lang) // Other feature request
            textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
        }
        OnboardingTextArea {
            objectName: "otherFeatureRequestField"
            width: parent.width
            hint: CatalogueText.get("75gnm3d0", sheet.lang) // Let us know what feature you'll like to see
            error: request.error
            text: request.text
            onEdited: (value) => request.text = value
        }
        FFButtonWidget {
            objectName: "otherFeatureRequestSend"
            width: parent.width
            activeFocusOnTab: true
            text: CatalogueText.get("5ny0p31r", sheet.lang) // Send
            action: function () { return request.sendTask() }
            options.height: 50
            options.borderRadius: 12
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
        }
    }
}
