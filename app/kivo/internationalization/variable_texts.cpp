/*
 * Picks one of ten optional texts by comparing the code exactly and case-sensitively, so "zh" or
 * "VI" ends up with the English one.
 */
#include "kivo/internationalization/variable_texts.h"

QString VariableTexts::forLanguage(const QString& languageCode) const {
    const std::optional<QString>* chosen = &enText;
    if (languageCode == QLatin1String("vi")) chosen = &viText;
    else if (languageCode == QLatin1String("zh_Hans")) chosen = &zhHansText;
    else if (languageCode == QLatin1String("es")) chosen = &esText;
    else if (languageCode == QLatin1String("ja")) chosen = &jaText;
    else if (languageCode == QLatin1String("ko")) chosen = &koText;
    else if (languageCode == QLatin1String("hi")) chosen = &hiText;
    else if (languageCode == QLatin1String("fr")) chosen = &frText;
    else if (languageCode == QLatin1String("zh_Hant")) chosen = &zhHantText;
    else if (languageCode == QLatin1String("id")) chosen = &idText;
    // An unset member and one holding "" come out the same, so callers cannot tell them apart.
    return chosen->value_or(QString());
}
