#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The environment asset bundled with the app. It carries no values in this system;
// start-up still reads it so a broken asset shows up in the log.
class FFDevEnvironmentValues {
public:
    static FFDevEnvironmentValues& instance();

    // Never throws: a missing or malformed asset prints its error line.
    QCoro::Task<void> initialize();

    QString assetPath = QStringLiteral(":/qt/qml/Dovra/assets/environment_values/environment.json");
};
