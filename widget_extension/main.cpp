#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <memory>

#include "widget_extension/modes/widget_command.h"

// The home-screen widget program: reads the store the app shares with it and prints
// the widgets' timelines, choices and gallery as JSON, draws them to PNG files or hosts
// them in windows of their own (see runWidgetCommand).
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    std::unique_ptr<QCoreApplication> app;
    if (needsWindowSystem(arguments)) {
        // A PNG needs no screen; the host shows its windows on the desktop's.
        if (arguments.contains(QStringLiteral("render")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Small flat views: the software renderer draws them without a GPU context.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runWidgetCommand(app->arguments(), out, err);
}
