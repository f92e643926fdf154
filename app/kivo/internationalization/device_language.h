#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The bare language subtag of the device's primary locale ("zh" for Traditional
// Chinese), with deprecated subtags replaced by their current ones ("iw" -> "he").
QCoro::Task<QString> getDeviceLanguage();

// The same for a given locale name such as "iw_IL" or "zh-Hant-TW".
QString deviceLanguageOf(const QString& localeName);

// The process's locale name as the system reports it: LC_ALL, LC_MESSAGES or LANG
// without encoding and modifier ("de_DE.UTF-8@euro" -> "de_DE"), else Qt's system locale.
QString systemLocaleName();
