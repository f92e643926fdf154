#pragma once

#include <QJsonObject>
#include <QString>

// The language the stand-in assistant answers in, and its fixed replies in the app's
// ten languages. The request's "language" is the reply language as the user typed it
// ("Spanish", "español", "ja", ...); when it names none of the ten, the script of the
// user's text decides, and English is the last resort.
namespace ReplyLanguage {

// One of "en", "es", "fr", "hi", "id", "ja", "ko", "vi", "zh_Hans", "zh_Hant".
QString of(const QJsonObject& request, const QString& userText);

struct Phrase {
    const char16_t* en;
    const char16_t* es;
    const char16_t* fr;
    const char16_t* hi;
    const char16_t* id;
    const char16_t* ja;
    const char16_t* ko;
    const char16_t* vi;
    const char16_t* zhHans;
    const char16_t* zhHant;
};

QString pick(const QString& language, const Phrase& phrase);

}  // namespace ReplyLanguage
