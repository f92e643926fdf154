/*
 * Hosts the island scene, an inline HTML page in a web view, and carries data both ways. start()
 * runs _initWebView(), which builds the document from bundled assets, installs the navigation and
 * message hooks and loads it. Once the page has finished, _sendHistory() passes it the saved state
 * as JSON; the page answers through the message channel, and _onMessage() stores what it reports
 * or opens the chat. Returning from the chat sends the state again.
 */
#include "app_pages/dovra_island/dovra_island/dovra_island_widget_state.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "services/dovra_island/dovra_island_service.h"

namespace {

const QString kTag = QStringLiteral("[DovraIsland]");
const QString kAssets = QStringLiteral(":/qt/qml/Dovra/assets/island/");

QString assetText(const QString& name) {
    QFile file(kAssets + name);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("island asset missing: " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

// The text placed inside a <script> element: a "</script" in it would end the element.
QString scriptElement(QString source) {
    // In a JavaScript string "<\/script" reads as the same text, but the HTML parser no longer
    // sees a closing tag. The match ignores case, as HTML tag names do.
    source.replace(QStringLiteral("</script"), QStringLiteral("<\\/script"), Qt::CaseInsensitive);
    return QStringLiteral("<script>") + source + QStringLiteral("</script>");
}

// Text without the marker is left unchanged. Only the first occurrence is replaced, so a marker
// repeated further on stays.
void replaceFirst(QString& text, const QString& marker, const QString& with) {
    const qsizetype at = text.indexOf(marker);
    if (at >= 0) text.replace(at, marker.size(), with);
}

}  // namespace

DovraIslandWidgetState::DovraIslandWidgetState(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &DovraIslandWidgetState::titleChanged);
}

QString DovraIslandWidgetState::title() const { return AppStrings::dovraIsland(); }

void DovraIslandWidgetState::start() {
    if (started_) return;
    started_ = true;
    startTask(_initWebView(), kTag);
}

void DovraIslandWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QString DovraIslandWidgetState::scenePage(QString html, const QString& sceneScript, const QString& strings,
                                          const QString& locale) {
    // The part before the first underscore: "zh_Hant" gives lang "zh" while data-lang keeps
    // "zh_Hant"; a code without an underscore is used whole.
    const QString lang = locale.section(u'_', 0, 0);
    // Both come from the app's own list of languages; escaped all the same.
    replaceFirst(html, QStringLiteral("<html lang=\"en\">"),
                 QStringLiteral("<html lang=\"%1\" data-lang=\"%2\">").arg(lang.toHtmlEscaped(), locale.toHtmlEscaped()));
    replaceFirst(html, QStringLiteral("<!--SCENE_SCRIPT-->"), scriptElement(sceneScript));
    replaceFirst(html, QStringLiteral("<!--ISLAND_STRINGS-->"), scriptElement(strings));
    return html;
}

bool DovraIslandWidgetState::allowsNavigation(const QUrl& url) {
    // The inline document loads as about:blank or as its data address; nothing else.
    if (url == QUrl(QStringLiteral("about:blank"))) return true;
    // For an address such as "data:text/html;charset=utf-8,..." the path begins after "data:", so
    // the media type is its start. Data addresses of other types are refused.
    return url.scheme() == u"data" && url.path().startsWith(QStringLiteral("text/html"));
}

QCoro::Task<void> DovraIslandWidgetState::_initWebView() {
    QPointer<DovraIslandWidgetState> self(this);
    // The assets are read before the controller is made, so a missing one ends the set-up by
    // exception with no web view created. started_ stays true, so start() does not try again.
    const QString html = assetText(QStringLiteral("island.html"));
    const QString scene = assetText(QStringLiteral("island_scene.js"));
    const QString strings = assetText(QStringLiteral("island_strings.js"));
    co_await delayMs(0);  // the page may close before the set-up goes on
    if (!self) co_return;
    auto* controller = new WebViewController(this);
    // The hook, the channel and the pageFinished connection are all in place before loadHtml(), so
    // the first load already passes through them.
    controller->setNavigationHook([](const QUrl& url) {
        const bool allowed = allowsNavigation(url);
        if (!allowed) logLine(kTag, QStringLiteral("navigation refused: ") + url.toDisplayString().left(120));
        return allowed;
    });
    controller->setMessageChannel(
        QStringLiteral("DovraIsland"),
        [self](const QString& text) {
            if (self) startTask(self->_onMessage(text), kTag);
        },
        kMaxMessageChars);
    connect(controller, &WebViewController::pageFinished, this, [this](const QUrl&, bool succeeded) {
        if (!succeeded) return;
        loaded_ = true;
        emit loadedChanged();
        startTask(_sendHistory(), kTag);
    });
    controller->loadHtml(scenePage(html, scene, strings, LocalizationsScope::instance().languageCode()));
    controller_ = controller;
    emit controllerChanged();
}

QCoro::Task<void> DovraIslandWidgetState::_sendHistory() {
    QPointer<DovraIslandWidgetState> self(this);
    // The script calls an object of the loaded page, so nothing is sent before pageFinished has
    // reported success.
    if (!controller_ || !loaded_) co_return;
    QJsonObject state;
    try {
        state = co_await DovraIslandService::history();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("no island state: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // Both are tested again because either may have gone while the history was being read. The
    // theme is read after the wait, so the page gets the one in force at sending.
    if (!self || !controller_) co_return;
    state.insert(QStringLiteral("dark"), KivoTheme::instance().dark());
    const QString json = QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
    const QString script = QStringLiteral("window.dovraIsland.load(") + json + QStringLiteral(");");
    co_await controller_->evaluate(script);
}

// Handles one JSON message by its type; text that is not a JSON object, or has an unknown type,
// has no effect. The text is taken by value so that it lives through the waits. No member is used
// after a wait, so no QPointer is needed here.
QCoro::Task<void> DovraIslandWidgetState::_onMessage(QString text) {
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) co_return;
    const QJsonObject message = doc.object();
    const QString type = message.value(QStringLiteral("type")).toString();
    if (type == u"loaded") {
        const QJsonValue events = message.value(QStringLiteral("events"));
        // Absent counts as none seen; anything but a whole number ends the message.
        if (!events.isUndefined() && (!events.isDouble() || events.toDouble() != double(events.toInteger()))) co_return;
        const qint64 count = events.toInteger(0);
        co_await DovraIslandService::markSeen(count);
    } else if (type == u"dig") {
        const QJsonValue dig = message.value(QStringLiteral("dig"));
        if (!dig.isUndefined() && !dig.isArray()) co_return;
        // Arguments are named first: g++ 12 destroys a temporary made inside co_await twice.
        QJsonValue oneDig = QJsonArray();
        // A message without a dig is still recorded, as an empty array.
        if (dig.isArray()) oneDig = dig;
        co_await DovraIslandService::addDig(oneDig);
    } else if (type == u"intro") {
        co_await DovraIslandService::markIntroSeen();
    } else if (type == u"stand") {
        const QJsonValue at = message.value(QStringLiteral("at"));
        if (!at.isUndefined() && !at.isArray()) co_return;
        // An absent position becomes an empty array here.
        const QJsonArray position = at.toArray();
        co_await DovraIslandService::saveStand(position);
    } else if (type == u"snapshot") {
        co_await DovraIslandService::saveSnapshot(message);
    } else if (type == u"log") {
        openChatAndResend();
    }
}

void DovraIslandWidgetState::openChatAndResend() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    QPointer<DovraIslandWidgetState> self(this);
    // The callback runs on return from the chat and sends the state afresh, so the scene can take
    // in what was added there. It holds a QPointer because this object may be gone by then.
    chatReturn_.push(this, QStringLiteral("AddTransactionChatMode"), {}, std::nullopt, [self] {
        if (self) startTask(self->_sendHistory(), kTag);
    });
}
