#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "platform/app_directories/app_directories.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"

// The home-screen widget program. Its timelines and views come with their own work; for
// now it reads the shared store as a widget would and prints what the summary shows.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption group(QStringLiteral("group"), QStringLiteral("The app group id."), QStringLiteral("id"),
                                   qEnvironmentVariable("DOVRA_APP_GROUP_ID"));
    parser.addOption(group);
    parser.process(app);
    QTextStream out(stdout);
    if (parser.value(group).isEmpty()) {
        out << "dovra-widgets: no app group (--group or DOVRA_APP_GROUP_ID)\n";
        return 2;
    }
    try {
        // Opened anew for each read: the app may have written since.
        const WidgetStore store(WidgetStore::folderFor(AppDirectories::root(), parser.value(group)));
        const bool signedIn = store.get(WidgetKeys::authStatus) == QStringLiteral("logged_in");
        out << "signed in: " << (signedIn ? "yes" : "no") << '\n';
        if (!signedIn) return 0;
        for (const auto& key : {WidgetKeys::income, WidgetKeys::expense, WidgetKeys::balance})
            out << key.name << ": " << store.text(key.text()).value_or(QStringLiteral("0")) << '\n';
    } catch (const std::exception&) {
        // A widget never shows an error: an unreadable store is the signed-out state.
        out << "signed in: no\n";
    }
    return 0;
}
