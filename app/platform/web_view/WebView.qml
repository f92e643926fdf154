import QtQuick
import QtWebEngine
import Dovra.Kit

// The web engine's view of one WebViewController: it loads what the controller asks,
// runs its scripts, asks it before every navigation and reports page starts and ends.
// Scripts run without restriction; the page gets no access to local files.
WebEngineView {
    id: view
    required property WebViewController controller

    settings.javascriptEnabled: true
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false

    function applyPendingLoad() {
        const kind = controller.pendingKind()
        if (kind === "url") view.url = controller.pendingUrl()
        else if (kind === "html") view.loadHtml(controller.pendingHtml(), controller.pendingUrl())
    }

    Component.onCompleted: applyPendingLoad()

    Connections {
        target: view.controller
        function onLoadRequested() { view.applyPendingLoad() }
        function onScriptRequested(callId, script) {
            view.runJavaScript(script, function(result) { view.controller.reportScriptResult(callId, result) })
        }
    }

    onNavigationRequested: function(request) {
        if (!controller.allowsNavigation(request.url))
            request.reject()
    }

    onLoadingChanged: function(info) {
        if (info.status === WebEngineLoadingInfo.LoadStartedStatus)
            controller.reportPageStarted(info.url)
        else
            controller.reportPageFinished(info.url, info.status === WebEngineLoadingInfo.LoadSucceededStatus)
    }
}
