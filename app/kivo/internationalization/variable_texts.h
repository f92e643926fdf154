#pragma once

#include <QString>
#include <optional>

// One text written at its call site in each of the ten languages. Members are declared
// in the order callers list them, so designated initialisers read naturally:
// VariableTexts{.enText = "Save", .esText = "Guardar", ...}.
struct VariableTexts {
    std::optional<QString> enText = std::nullopt;
    std::optional<QString> esText = std::nullopt;
    std::optional<QString> frText = std::nullopt;
    std::optional<QString> hiText = std::nullopt;
    std::optional<QString> idText = std::nullopt;
    std::optional<QString> jaText = std::nullopt;
    std::optional<QString> koText = std::nullopt;
    std::optional<QString> viText = std::nullopt;
    std::optional<QString> zhHansText = std::nullopt;
    std::optional<QString> zhHantText = std::nullopt;

    // The text for an exact language code; any code but the nine others gives English.
    // An absent text gives "": there is deliberately no fallback to English here.
    QString forLanguage(const QString& languageCode) const;
};
