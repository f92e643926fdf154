/*
 * Resolves the app's data root and creates the requested subfolder beneath it on each call.
 */
#include "platform/app_directories/app_directories.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& overrideRoot() {
    static QString root;
    return root;
}
}  // namespace

QString AppDirectories::root() {
    // An explicit override wins over the environment variable, which wins over the platform's data
    // location. Setting an empty override returns to the other two.
    if (!overrideRoot().isEmpty()) return overrideRoot();
    const QString env = qEnvironmentVariable("DOVRA_DATA_ROOT");
    if (!env.isEmpty()) return env;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/dovra");
}

void AppDirectories::setRoot(const QString& root) { overrideRoot() = root; }

QString AppDirectories::ensure(const QString& sub) {
    // The root is looked up anew each time, so setRoot affects later calls but not paths already
    // handed out.
    const QString path = root() + QLatin1Char('/') + sub;
    QDir().mkpath(path);
    return path;
}

QString AppDirectories::support() { return ensure(QStringLiteral("support")); }
QString AppDirectories::documents() { return ensure(QStringLiteral("documents")); }
QString AppDirectories::cache() { return ensure(QStringLiteral("cache")); }
QString AppDirectories::temporary() { return ensure(QStringLiteral("tmp")); }
