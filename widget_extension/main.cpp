#include <QCoreApplication>
#include <QTextStream>

#include "widget_extension/modes/widget_command.h"

// The home-screen widget program: reads the store the app shares with it and prints
// the widgets' timelines, choices and gallery as JSON (see runWidgetCommand).
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runWidgetCommand(app.arguments(), out, err);
}
