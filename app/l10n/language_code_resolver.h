#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The app's language for code that runs without any screen (the quick-add callback):
// the stored choice when it names a supported language, else the device's locale,
// else "en". Never fails; reads the stored choice afresh on every call.
QCoro::Task<QString> resolveLanguageCode();

// One of the ten codes for a raw locale text ("zh-Hant-TW", "FR_fr", "zh_CN"), or nothing.
std::optional<QString> normaliseLanguageCode(const QString& rawLocale);
