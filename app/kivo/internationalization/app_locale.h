#pragma once

#include <QString>
#include <optional>

// A locale as the app names it: a language subtag with an optional script and country.
// A subtag that is present but empty still shows in the text form ("en_"), because
// the supported-locale check has to recognise that form.
struct AppLocale {
    QString language;
    std::optional<QString> script;
    std::optional<QString> country;

    // "en", "zh_Hans", "en_US": language, then "_script", then "_country" when present.
    QString toString() const;

    bool operator==(const AppLocale&) const = default;
};
