#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <span>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/translations_catalogue.h"

// Texts that moved from code into the catalogue, held to the texts the code built
// before the move: a JSON file of case name -> language code -> text, taken once from
// that code, and a table of the same cases calling today's lookups.
struct TextAsBuiltCase {
    const char* name;  // the call, as written in the table
    std::function<QString(const FFLocalizations&)> text;
};

// A table row whose name is its call, with `l` the language under test.
#define TEXT_AS_BUILT(call) TextAsBuiltCase{#call, [](const FFLocalizations& l) { return call; }}

// Every case in every language gives the text of `expectedFile` to the character, and
// the file holds exactly the table's cases.
inline void expectTextsAsBuilt(std::span<const TextAsBuiltCase> cases, const QString& expectedFile) {
    QFile file(expectedFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << expectedFile.toStdString();
    const QJsonObject expected = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_EQ(expected.size(), qsizetype(cases.size()));
    for (const TextAsBuiltCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject texts = expected.value(QLatin1String(c.name)).toObject();
        ASSERT_EQ(texts.size(), TranslationsCatalogueData::languageCodes().size());
        for (const QString& code : TranslationsCatalogueData::languageCodes()) {
            const QString text = c.text(FFLocalizations(FFLocalizations::createLocale(code)));
            EXPECT_EQ(text, texts.value(code).toString()) << code.toStdString();
        }
    }
}
