import QtQuick
import QtWebChannel
import QtWebEngine
import Dovra.Kit

// The web engine's view of one WebViewController: it loads what the controller asks,
// runs its scripts, asks it before every navigation and reports page starts and ends.
// Scripts run without restriction; the page gets no access to local files. A controller
// with a script channel gets it installed in the main frame of every page.
WebEngineView {
    id: view
    required property WebViewController controller
    readonly property WebChannel bridgeChannel: WebChannel {}

    settings.javascriptEnabled: true
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false

    function applyPendingLoad() {
        const kind = controller.pendingKind()
        if (kind === "url") view.url = controller.pendingUrl()
        else if (kind === "html") view.loadHtml(controller.pendingHtml(), controller.pendingUrl())
    }

    function installChannel() {
        const bridge = controller.channelBridge()
        if (!bridge) return
        bridgeChannel.registerObject(controller.channelBridgeId(), bridge)
        view.webChannel = bridgeChannel
        const client = WebEngine.script()
        client.name = "webChannelClient"
        client.sourceUrl = "qrc:///qtwebchannel/qwebchannel.js"
        client.injectionPoint = WebEngineScript.DocumentCreation
        client.worldId = WebEngineScript.MainWorld
        client.runsOnSubFrames = false
        const channel = WebEngine.script()
        channel.name = "messageChannel"
        channel.sourceCode = controller.channelScript()
        channel.injectionPoint = WebEngineScript.DocumentCreation
        channel.worldId = WebEngineScript.MainWorld
        channel.runsOnSubFrames = false
        view.userScripts.insert(client)
        view.userScripts.insert(channel)
    }

    Component.onCompleted: {
        installChannel()
        applyPendingLoad()
    }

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
