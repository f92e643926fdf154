/*
 * Runs the backend from its command-line settings and exits with 0 after a clean run or a printed
 * key, 1 when run() fails, 2 on an exception.
 */
#include <QCoreApplication>
#include <cstdio>

#include "core/backend_server.h"
#include "core/stop_signals.h"

int main(int argc, char** argv) {
    StopSignals::block();
    QCoreApplication app(argc, argv);
    try {
        const BackendSettings settings = BackendSettings::fromArguments(argc, argv);
        BackendServer server(settings);
        if (settings.printAnonKey) {
            std::printf("%s\n", qPrintable(server.anonKey()));
            return 0;
        }
        if (settings.seedDemo) server.seedDemo();
        // Declared after server, so it is destroyed before the object its callback refers to.
        const StopSignals stopOnSignal([&server] { server.stop(); });
        return server.run() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dovra-backend: %s\n", e.what());
        return 2;
    }
}
