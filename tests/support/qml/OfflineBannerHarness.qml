import QtQuick
import Dovra

// A page that shows the offline banner while its connectivity says offline.
Rectangle {
    width: 390
    height: 200
    color: KivoTheme.primaryBackground
    CheckInternetWidget {
        width: parent.width
        visible: !ConnectivityService.isConnected && !dismissed
    }
}
