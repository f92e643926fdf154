#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "event_loop.h"
#include "platform/deep_links/deep_link_handler.h"
#include "platform/deep_links/single_instance.h"

// The test process as the running app: it listens as the one instance of its data
// folder, and a second launch of the app binary over that folder hands it `link`, which
// its deep link handler takes to the router. True once the second launch has ended
// cleanly and the link has come in.
inline bool openFromSecondLaunch(const QString& dataRoot, const QString& link) {
    SingleInstance running;
    if (!running.listen()) return false;
    DeepLinkHandler links;
    bool received = false;
    QObject::connect(&running, &SingleInstance::linkReceived, &links, [&](const QString& handed) {
        received = true;
        links.handleLink(handed);
    });
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DOVRA_DATA_ROOT", dataRoot);
    second.setProcessEnvironment(env);
    second.start(DOVRA_APP_BINARY, {"--offscreen", link});
    if (!second.waitForFinished(30000) || second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
        return false;
    return waitUntil([&] { return received; }, 10000);
}
