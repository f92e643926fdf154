#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "core/backend_server.h"

namespace {
BackendServer* gServer = nullptr;
void onSignal(int) {
    if (gServer) gServer->stop();
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const BackendSettings settings = BackendSettings::fromArguments(argc, argv);
        BackendServer server(settings);
        if (settings.printAnonKey) {
            std::printf("%s\n", qPrintable(server.anonKey()));
            return 0;
        }
        if (settings.seedDemo) server.seedDemo();
        gServer = &server;
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        return server.run() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dovra-backend: %s\n", e.what());
        return 2;
    }
}
