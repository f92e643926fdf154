import QtQuick
import Dovra

// "Add new" in place of a choice list with nothing to choose: opens the page that
// creates a savings goal, a loan, a challenge or (no flag on) a debt.
Rectangle {
    id: pill
    objectName: "emptyListCreate"
    property bool isSavings: false
    property bool isLoan: false
    property bool isChallenge: false
    // Just before the create page is pushed.
    signal opening(string routeName)

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    implicitWidth: content.implicitWidth + 28
    implicitHeight: 36
    radius: 20
    color: "transparent"
    border.width: 1
    border.color: KivoTheme.alternate

    EmptyListCreateModel {
        id: createModel
        isSavings: pill.isSavings
        isLoan: pill.isLoan
        isChallenge: pill.isChallenge
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        KivoIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "add"
            size: 18
            color: KivoTheme.secondaryText
        }
        KivoText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text("fvbtda8n") // Add new
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText, fontWeight: 500})
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            pill.opening(createModel.routeName)
            createModel.open()
        }
    }
}
