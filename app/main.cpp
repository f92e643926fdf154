#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <QQuickWindow>
#include <QTimer>
#include <cstring>
#include <functional>

#include "app_composition.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/app_lifecycle/stop_signals.h"
#include "platform/deep_links/deep_link_handler.h"
#include "platform/deep_links/single_instance.h"
#include "platform/web_view/web_view_engine.h"
#include "services/widget_quick_add/widget_quick_add_service.h"
#include "startup/widget_interaction_run.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

// --offscreen must take effect before the application object picks a platform.
void applyOffscreenFlag(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--offscreen") == 0) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Writes the window's picture to a file (when one is named) and quits, once the frame
// just drawn has settled.
void saveAndQuit(QQuickWindow* window, const QString& screenshotFile) {
    QTimer::singleShot(0, window, [window, screenshotFile] {
        if (!screenshotFile.isEmpty() && !window->grabWindow().save(screenshotFile)) {
            logLine(QStringLiteral("[startup]"), QStringLiteral("could not write the screenshot"));
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::quit();
    });
}

// Writes the first frame to a file and/or quits once it is drawn.
void finishAfterFirstFrame(QQuickWindow* window, const QString& screenshotFile) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     [window, screenshotFile] { saveAndQuit(window, screenshotFile); }, Qt::SingleShotConnection);
}

// Runs `then` once the first frame after the splash is drawn: the moment the user sees
// the first page.
void afterFirstPageFrame(MyAppState& root, QQuickWindow* window, std::function<void()> then) {
    QObject::connect(&root, &MyAppState::launchSplashRemoved, window, [window, then = std::move(then)] {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, then, Qt::SingleShotConnection);
        window->update();
    }, Qt::SingleShotConnection);
}

// The engine is last so it goes first: no view outlives the router it shows.
struct Shell {
    MyAppState root{AppStateNotifier::instance(), appRootServices()};
    DeepLinkHandler deepLinks;
    QQmlApplicationEngine engine;
};

QQuickWindow* firstWindow(QQmlApplicationEngine& engine) {
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

// The kit's showcase, without the app around it.
void startKitGallery(Shell& shell, const QString& screenshotFile, bool quitAfterFirstFrame) {
    shell.engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Dovra/kivo/gallery/KitGalleryWindow.qml")));
    QQuickWindow* window = firstWindow(shell.engine);
    if (!window) {
        QCoreApplication::exit(1);
        return;
    }
    if (!screenshotFile.isEmpty() || quitAfterFirstFrame) finishAfterFirstFrame(window, screenshotFile);
}

QCoro::Task<void> startApp(Shell& shell, QStringList links, QString screenshotFile, bool quitAfterFirstFrame) {
    co_await runStartupSequence(shell.engine, appStartupServices());
    logLine(QStringLiteral("[startup]"), QStringLiteral("runApp"));
    shell.root.initState();
    shell.engine.setInitialProperties({{QStringLiteral("router"), QVariant::fromValue(shell.root.router())}});
    shell.engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Dovra/MyApp.qml")));
    QQuickWindow* window = firstWindow(shell.engine);
    if (!window) {
        logLine(QStringLiteral("[startup]"), QStringLiteral("the window could not be loaded"));
        QCoreApplication::exit(1);
        co_return;
    }
    QObject::connect(&shell.deepLinks, &DeepLinkHandler::linkOpened, window, [window] {
        window->show();
        window->raise();
        window->requestActivate();
    });
    for (const QString& link : links) shell.deepLinks.handleLink(link);
    // The start-up benchmark waits for this line.
    afterFirstPageFrame(shell.root, window, [] { logLine(QStringLiteral("[startup]"), QStringLiteral("first page drawn")); });
    if (quitAfterFirstFrame && screenshotFile.isEmpty()) {
        finishAfterFirstFrame(window, screenshotFile);
    } else if (!screenshotFile.isEmpty()) {
        // The picture is of the first page shown, so it tells a signed-in start from a
        // signed-out one; the splash before it looks the same for both.
        afterFirstPageFrame(shell.root, window, [window, screenshotFile] { saveAndQuit(window, screenshotFile); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    applyOffscreenFlag(argc, argv);
    installLogRedaction();
    prepareWebViewEngine();
    QGuiApplication app(argc, argv);
    // A log-out of the session or a service manager's stop ends the app between two
    // writes, within a second.
    installStopSignals();
    // Lets QML views await the tasks that C++ actions return.
    QCoro::Qml::registerTypes();
    QGuiApplication::setApplicationName(QStringLiteral("dovra"));
    QGuiApplication::setOrganizationName(QStringLiteral("dovra"));
    QGuiApplication::setApplicationVersion(QStringLiteral(DOVRA_VERSION));
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption offscreen(QStringLiteral("offscreen"), QStringLiteral("Render without a screen."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of the first page shown to FILE and quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
                                                 QStringLiteral("Quit once the first frame is drawn."));
    const QCommandLineOption kitGallery(QStringLiteral("kit-gallery"),
                                        QStringLiteral("Show the UI kit gallery instead of the app."));
    const QCommandLineOption widgetInteraction(QStringLiteral("widget-interaction"),
                                               QStringLiteral("Run one home-screen widget interaction (a quickadd:// address) "
                                                              "in the running app, or alone without a window."),
                                               QStringLiteral("URL"));
    parser.addOptions({offscreen, screenshot, quitAfterFirstFrame, kitGallery, widgetInteraction});
    parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A dovramoneytracker:// or invitation link to open."),
                                 QStringLiteral("[link...]"));
    parser.process(app);

    const QStringList links = DeepLinkHandler::linksIn(parser.positionalArguments());
    const QString screenshotFile = parser.value(screenshot);
    const bool standsAlone = !screenshotFile.isEmpty() || parser.isSet(quitAfterFirstFrame) || parser.isSet(kitGallery);

    // A one-frame render and the kit gallery stand alone; any other launch joins the
    // running app, if there is one.
    SingleInstance instance;
    if (parser.isSet(widgetInteraction)) {
        const QString interaction = parser.value(widgetInteraction);
        const QUrl address(interaction, QUrl::StrictMode);
        if (!address.isValid() || address.scheme() != QLatin1String(WidgetQuickAddService::kScheme) ||
            interaction.contains(u'\n')) {
            logLine(QStringLiteral("[WidgetQuickAdd]"), QStringLiteral("not a quick-add address"));
            return 2;
        }
        // The running app takes it, so there is one session; alone, this process runs it.
        if (instance.handOverToRunningInstance({interaction})) return 0;
        installAppWiring();
        QTimer::singleShot(0, &app, [interaction] {
            auto run = [](QString address) -> QCoro::Task<void> {
                co_await runWidgetInteraction(address, appStartupServices());
                QCoreApplication::quit();
            };
            startTask(run(interaction), QStringLiteral("[WidgetQuickAdd]"));
        });
        return app.exec();
    }
    if (!standsAlone) {
        if (instance.handOverToRunningInstance(links)) return 0;
        instance.listen();
    }

    installAppWiring();
    Shell shell;
    // The app's own module lives in the resources; Qt 6.4 does not look there itself.
    shell.engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&instance, &SingleInstance::linkReceived, &shell.deepLinks, [&shell](const QString& link) {
        if (QUrl(link).scheme() == QLatin1String(WidgetQuickAddService::kScheme)) {
            startTask(WidgetQuickAddService::quickAddCallback(QUrl(link)), QStringLiteral("[WidgetQuickAdd]"));
            return;
        }
        shell.deepLinks.handleLink(link);
    });
    // Started from the running event loop, so a start-up failure can end it.
    QTimer::singleShot(0, &app, [&] {
        if (parser.isSet(kitGallery))
            startKitGallery(shell, screenshotFile, parser.isSet(quitAfterFirstFrame));
        else
            startTask(startApp(shell, links, screenshotFile, parser.isSet(quitAfterFirstFrame)),
                      QStringLiteral("[startup]"));
    });
    return app.exec();
}
