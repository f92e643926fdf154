/*
 * Picks a feature request's texts by building column names from a base name and a language suffix.
 * of() looks the suffix up once and reads all three columns with it.
 */
#include "component/settings/feature_request_texts/feature_request_texts.h"

#include <QHash>

namespace {

// The column suffix of each language that has columns of its own.
QString columnSuffix(const QString& languageCode) {
    // The suffixes are not always the language code: "ja" maps to "_jp", so its title is read from
    // "title_jp". Codes match exactly, so a plain "zh" finds no entry.
    static const QHash<QString, QString> suffixes{
        {QStringLiteral("es"), QStringLiteral("_es")},        {QStringLiteral("fr"), QStringLiteral("_fr")},
        {QStringLiteral("hi"), QStringLiteral("_hi")},        {QStringLiteral("ja"), QStringLiteral("_jp")},
        {QStringLiteral("ko"), QStringLiteral("_kr")},        {QStringLiteral("vi"), QStringLiteral("_vn")},
        {QStringLiteral("zh_Hans"), QStringLiteral("_hans")}, {QStringLiteral("zh_Hant"), QStringLiteral("_hant")},
    };
    // A missing code gives an empty suffix, which leaves the plain "title", "description" and
    // "status".
    return suffixes.value(languageCode);
}

}  // namespace

FeatureRequestTexts FeatureRequestTexts::of(const FeatureRequestRow& row, const QString& languageCode) {
    const QString suffix = columnSuffix(languageCode);
    auto column = [&](const QString& name) { return row.getField<QString>(name + suffix).value_or(QString()); };
    return {column(QStringLiteral("title")), column(QStringLiteral("description")), column(QStringLiteral("status"))};
}
