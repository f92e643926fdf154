// The summary widget's write as the home page makes it on a changed figure: the twelve
// keys in one transaction of the widget store and the two reload lines sent to a widget
// host listening on the group's socket. A local dovra-backend only provides the signed-in
// user the write checks for.
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "backend_process.h"
#include "core_application_main.h"
#include "demo_sign_in.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "platform/app_directories/app_directories.h"
#include "platform/backend_client/backend_client.h"
#include "platform/widget_store/widget_store.h"
#include "services/widget_data_sync/widget_data_sync.h"

namespace {

struct Setup {
    BackendProcess backend;
    QTemporaryDir dir;
    std::unique_ptr<BackendClient> client;
    QLocalServer host;
    int reloads = 0;

    Setup() {
        if (!backend.start({"--seed", "demo"})) throw std::runtime_error("backend did not start");
        client = signInDemoUser(backend, dir.path(), "dovra-bench").client;
        AppDirectories::setRoot(dir.path());
        // The written wallet and period texts are in the interface language.
        runTask(FFLocalizations::initialize());
        WidgetStore::setGroupId(QStringLiteral("group.bench"));
        if (!host.listen(WidgetStore::instance().reloadSocketPath())) throw std::runtime_error("no socket");
        QObject::connect(&host, &QLocalServer::newConnection, [this] {
            QLocalSocket* socket = host.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] {
                reloads += socket->readAll().count('\n');
                socket->deleteLater();
            });
        });
    }
};

}  // namespace

static void BM_SummaryWriteWithReload(benchmark::State& state) {
    static Setup setup;
    WidgetHomeView view;
    view.walletIds = {1};
    view.walletNames = {QStringLiteral("Main wallet")};
    double income = 1000;
    for (auto _ : state) {
        income += 1;  // a changed figure: every round writes
        WidgetDataSync::instance().syncWithData(income - 400, 400, income, view);
        QCoreApplication::processEvents();  // the host takes its lines as it would
    }
    state.counters["reloads"] = setup.reloads;
}
BENCHMARK(BM_SummaryWriteWithReload)->Unit(benchmark::kMillisecond);
