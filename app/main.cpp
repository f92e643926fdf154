#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>
#include <cstring>

#include "kivo/util/log.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

// --offscreen must take effect before the application object picks a platform.
void applyOffscreenFlag(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--offscreen") == 0) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace

int main(int argc, char** argv) {
    applyOffscreenFlag(argc, argv);
    installLogRedaction();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("dovra"));
    QGuiApplication::setOrganizationName(QStringLiteral("dovra"));
    QGuiApplication::setApplicationVersion(QStringLiteral(DOVRA_VERSION));
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption offscreen(QStringLiteral("offscreen"), QStringLiteral("Render without a screen."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a PNG of the first frame to FILE and quit."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
                                                 QStringLiteral("Quit once the first frame is drawn."));
    const QCommandLineOption kitGallery(QStringLiteral("kit-gallery"),
                                        QStringLiteral("Show the UI kit gallery instead of the app."));
    parser.addOptions({offscreen, screenshot, quitAfterFirstFrame, kitGallery});
    parser.process(app);

    QQmlApplicationEngine engine;
    // Qt 6.4 does not search the resource module folder by default.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(parser.isSet(kitGallery) ? QStringLiteral("qrc:/qt/qml/Dovra/kivo/gallery/KitGalleryWindow.qml")
                                              : QStringLiteral("qrc:/qt/qml/Dovra/AppWindow.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;

    const QString screenshotFile = parser.value(screenshot);
    if (!screenshotFile.isEmpty() || parser.isSet(quitAfterFirstFrame)) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, screenshotFile] {
            // Let the first frame settle once more before grabbing it.
            QTimer::singleShot(0, window, [window, screenshotFile] {
                if (!screenshotFile.isEmpty() && !window->grabWindow().save(screenshotFile)) {
                    logLine(QStringLiteral("[startup]"), QStringLiteral("could not write the screenshot"));
                    QCoreApplication::exit(1);
                    return;
                }
                QCoreApplication::quit();
            });
        }, Qt::SingleShotConnection);
    }
    return app.exec();
}
