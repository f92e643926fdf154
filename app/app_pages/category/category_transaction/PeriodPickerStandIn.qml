import QtQuick
import QtQuick.Layouts
import Dovra

// Stands in for the day, week, month and year pickers until they are built: the value
// to pick, moved a step at a time, and a confirm button that picks it. Closing the
// sheet otherwise picks nothing.
KivoSheet {
    id: sheet
    objectName: "periodPickerStandIn"
    property CategoryTransactionsPageState pageState
    property string which: "day"  // day, week, month, year, start, end
    property date value: new Date()
    readonly property string lang: LocalizationsScope.languageCode

    function openFor(kind) {
        which = kind
        value = pageState.pickerDate(kind)
        open()
    }
    function step(forward) {
        const d = new Date(value.getTime())
        const n = forward ? 1 : -1
        if (which === "week") d.setDate(d.getDate() + 7 * n)
        else if (which === "month") d.setMonth(d.getMonth() + n, 1)
        else if (which === "year") d.setFullYear(d.getFullYear() + n, 0, 1)
        else d.setDate(d.getDate() + n)
        value = d
    }
    function label() {
        const loc = Qt.locale(lang)
        if (which === "month") return value.toLocaleDateString(loc, "MMMM yyyy")
        if (which === "year") return String(value.getFullYear())
        return value.toLocaleDateString(loc, Locale.ShortFormat)
    }
    function pick() {
        const y = value.getFullYear(), m = value.getMonth() + 1, d = value.getDate()
        if (which === "day") pageState.pickDay(y, m, d)
        else if (which === "week") pageState.pickWeek(y, m, d)
        else if (which === "month") pageState.pickMonth(y, m)
        else if (which === "year") pageState.pickYear(y)
        else if (which === "start") pageState.pickCustomStart(y, m, d)
        else pageState.pickCustomEnd(y, m, d)
        close()
    }

    ColumnLayout {
        width: parent.width
        spacing: 12
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(320, parent.width)
            Layout.preferredHeight: 48
            KivoIconButton {
                id: previousButton
                objectName: "pickerPrevious"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_left"
                action: function () { sheet.step(false) }
            }
            KivoText {
                objectName: "pickerLabel"
                anchors.left: previousButton.right
                anchors.right: nextButton.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: sheet.label()
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                id: nextButton
                objectName: "pickerNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_right"
                action: function () { sheet.step(true) }
            }
        }
        FFButtonWidget {
            objectName: "pickerConfirm"
            Layout.fillWidth: true
            text: CatalogueText.get("dkxdy15e", sheet.lang)  // "Confirm"
            options.height: 48
            options.borderRadius: 12
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { sheet.pick() }
        }
    }
}
