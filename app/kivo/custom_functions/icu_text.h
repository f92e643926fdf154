#pragma once

#include <QString>
#include <unicode/locid.h>
#include <unicode/unistr.h>

// Bridges between Qt texts and ICU.

inline icu::UnicodeString toIcuText(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

inline QString fromIcuText(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The ICU locale of one of the app's locale names ("en", "vi", "zh_Hans", "zh_Hant",
// ...); the empty name is the formatter default, "en_US".
icu::Locale icuLocaleFor(const QString& appLocale);
