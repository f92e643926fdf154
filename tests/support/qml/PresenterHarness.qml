import QtQuick
import QtQuick.Controls.Basic
import Dovra

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    PresenterHost {}
}
