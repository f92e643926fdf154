#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>
#include <optional>

#include "widget_extension/common/widget_read.h"

// A bad command line: its message, printed with status 2.
struct UsageError {
    QString message;
};

// The program's command line, read once.
struct WidgetRequest {
    QString mode;
    QString kind;
    QString family;
    QJsonObject config;
    QDateTime now;
    QTimeZone zone;
    bool preview = false;
    QStringList ids;
    int osLevel = 18;
    WidgetSource source;
    QString appearance;  // "dark", "light" or "" (ask the desktop)
    QString outFile;
    QString instancesFile;

    // Throws UsageError.
    static WidgetRequest parse(const QStringList& arguments);
    // The configuration's choice: "wallet" (a text) of the summary with its wallet choice,
    // "budget" (a whole number) of the budget widget; none when not set. Throws
    // UsageError for a value of another type.
    std::optional<QString> chosenId() const;
};
