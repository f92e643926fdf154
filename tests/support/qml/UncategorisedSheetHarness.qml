import QtQuick
import QtQuick.Controls
import Dovra

// A phone-sized window holding the Uncategorised sheet's host, as the app window does.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    UncategorisedSheetHost {}
}
