import QtQuick
import Dovra

// The app window's move-money sheet host on an empty page, as MyApp.qml has it.
Item {
    TransferSheetHost {}
}
