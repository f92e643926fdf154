import QtQuick
import Dovra

// The bank's link page; it fills the space it is given. Its state watches where the page
// goes and catches the app's callback.
WebView {
    objectName: "casLinkWebView"
    required property CasLinkWebViewState linkState
    controller: linkState.controller
}
