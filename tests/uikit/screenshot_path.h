#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Screenshots of kit views go into the build folder (beside the test program), so
// every test run leaves them there to be looked at.
inline QString kitScreenshotPath(const QString& fileName) {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + fileName;
}
