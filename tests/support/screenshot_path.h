#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

// Screenshots of pages and views go into the build folder (beside the test program), so
// every test run leaves them there to be looked at. The name may hold a subfolder.
inline QString testScreenshotPath(const QString& fileName) {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/") + fileName;
    QDir().mkpath(QFileInfo(path).path());
    return path;
}
