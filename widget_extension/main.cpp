#include <QCoreApplication>
#include <QTextStream>

// The home-screen widget extension; its timelines and views come with their own work.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "dovra-widgets: no widget views yet\n";
    return 0;
}
