/*
 * Guards the translation data files and the catalogue built from them. The data tests read the
 * JSON directly and hold it against the outline the loader gives: which keys exist, which
 * languages may lack a text or leave it empty, and which texts must share the English shape. The
 * catalogue tests look at the loaded result instead: the shared map, the tables compiled into the
 * app, and the way screen maps are merged into one. Key and map totals are pinned, so adding or
 * removing entries means updating the numbers here.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/translations_catalogue.h"

namespace {

// Languages whose file must hold every key of the catalogue. Translators add their
// code here once their file is complete.
const QStringList kCompleteLanguages = {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                                         QStringLiteral("id"), QStringLiteral("ja"), QStringLiteral("zh_Hans"),
                                         QStringLiteral("zh_Hant"), QStringLiteral("ko"),
                                         QStringLiteral("vi"), QStringLiteral("hi")};

// The macro must expand to a string literal, since it is joined to the path at compile time. The
// tests therefore read the files in the source tree itself.
const QString kDataFolder = QStringLiteral(DOVRA_SOURCE_DIR "/app/kivo/internationalization/data");

// An expectation is used because an assertion cannot return from a function with a result. After a
// failed open the test goes on with empty bytes.
QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Text that does not parse gives an empty object after the failure is recorded, so callers go on
// and find no keys in it.
QJsonObject readObject(const QString& path) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    EXPECT_TRUE(document.isObject()) << path.toStdString() << ": " << error.errorString().toStdString();
    return document.object();
}

// A missing or non-array value gives an empty list. Callers rely on this to pass a remark's field
// without first checking that the remark has it.
QStringList stringList(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray()) list.append(item.toString());
    return list;
}

// A JSON object silently keeps one of two equal keys, so duplicates are found in the text.
QStringList duplicateTopLevelKeys(const QByteArray& json) {
    // The pattern leans on the layout of the files: a top-level key starts its line after exactly
    // two spaces and is followed by a colon and one blank. Deeper keys are indented further and do
    // not match. An escaped quote is taken as part of the key, so it does not end the match early.
    static const QRegularExpression keyLine(QStringLiteral("^  \"((?:[^\"\\\\]|\\\\.)*)\": "),
                                            QRegularExpression::MultilineOption);
    QSet<QString> seen;
    QStringList duplicates;
    for (auto match = keyLine.globalMatch(QString::fromUtf8(json)); match.hasNext();) {
        const QString key = match.next().captured(1);
        // Each repeat after the first is listed, so a key written three times appears twice in the
        // result.
        if (seen.contains(key)) duplicates.append(key);
        seen.insert(key);
    }
    return duplicates;
}

// "{version}" and the numbered "%1" ... "%9" the lookup fills.
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]*\\}|%[1-9]"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found.append(match.next().captured());
    // Sorting lets a translation change the word order: "%2 ... %1" gives the same list as "%1 ...
    // %2". Repeats are kept, so using a placeholder twice where English has it once still differs.
    found.sort();
    return found;
}

}  // namespace

TEST(TranslationsCatalogueData, StructureHoldsEveryScreenMapWithUniqueKeys) {
    const auto outline = TranslationsCatalogueData::loadOutline(kDataFolder);
    EXPECT_EQ(outline.size(), 174u);
    QSet<QString> keys;
    QSet<QString> names;
    int entries = 0;
    for (const ScreenMapOutline& screen : outline) {
        EXPECT_FALSE(screen.keys.isEmpty()) << screen.name.toStdString();
        EXPECT_FALSE(names.contains(screen.name)) << "screen map listed twice: " << screen.name.toStdString();
        names.insert(screen.name);
        for (const QString& key : screen.keys) {
            EXPECT_FALSE(key.isEmpty());
            EXPECT_FALSE(keys.contains(key)) << "key in two screen maps: " << key.toStdString();
            keys.insert(key);
            ++entries;
        }
    }
    // The first total counts every listing and the second the distinct keys; they are equal only
    // while no key is listed twice. The same number is expected of the built catalogue further
    // down.
    EXPECT_EQ(entries, 1270);
    EXPECT_EQ(keys.size(), 1270);
}

TEST(TranslationsCatalogueData, LanguageFilesUseKnownKeysAndCodesAndHonourTheRemarks) {
    const QJsonObject catalogue = readObject(kDataFolder + QStringLiteral("/catalogue.json"));
    // Lists compare item by item, so the order of the languages must agree as well as their codes.
    EXPECT_EQ(stringList(catalogue[QStringLiteral("languages")]), TranslationsCatalogueData::languageCodes());
    QSet<QString> keys;
    for (const ScreenMapOutline& screen : TranslationsCatalogueData::loadOutline(kDataFolder)) {
        for (const QString& key : screen.keys) keys.insert(key);
    }
    const QJsonObject remarks = catalogue[QStringLiteral("remarks")].toObject();
    for (auto it = remarks.begin(); it != remarks.end(); ++it) {
        EXPECT_TRUE(keys.contains(it.key())) << "remark on an unknown key: " << it.key().toStdString();
        for (const QString& field : {QStringLiteral("empty"), QStringLiteral("absent")}) {
            for (const QString& code : stringList(it.value()[field])) {
                EXPECT_TRUE(TranslationsCatalogueData::languageCodes().contains(code)) << code.toStdString();
            }
        }
    }

    const QString folder = kDataFolder + QStringLiteral("/translations/");
    for (const QString& code : TranslationsCatalogueData::languageCodes()) {
        SCOPED_TRACE(code.toStdString());
        const QByteArray raw = readFile(folder + code + QStringLiteral(".json"));
        // This needs the raw bytes, because the parsed object below has already dropped any
        // repeated key.
        EXPECT_EQ(duplicateTopLevelKeys(raw), QStringList());
        const QJsonObject texts = readObject(folder + code + QStringLiteral(".json"));
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            EXPECT_TRUE(keys.contains(it.key())) << "unknown key " << it.key().toStdString();
            EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
        }
        for (auto it = remarks.begin(); it != remarks.end(); ++it) {
            const QJsonObject remark = it.value().toObject();
            // The two remarks ask for different things: "absent" means the language's file must
            // not hold the key at all, while "empty" means it must hold it with an empty string.
            if (stringList(remark[QStringLiteral("absent")]).contains(code)) {
                EXPECT_FALSE(texts.contains(it.key())) << "text for an absent language: " << it.key().toStdString();
            }
            if (stringList(remark[QStringLiteral("empty")]).contains(code)) {
                // A missing key reads as an undefined value, which is not equal to an empty
                // string, so leaving the key out fails here.
                EXPECT_EQ(texts.value(it.key()), QJsonValue(QString())) << it.key().toStdString();
            }
        }
    }
    // The loop above opens files by listed code and would pass over one that no code names; the
    // count notices such an extra file.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    EXPECT_EQ(files.size(), 10) << files.join(QLatin1Char(' ')).toStdString();
}

TEST(TranslationsCatalogueData, CompleteLanguagesHoldEveryTextTheRemarksAllow) {
    const QJsonObject remarks =
        readObject(kDataFolder + QStringLiteral("/catalogue.json"))[QStringLiteral("remarks")].toObject();
    const QJsonObject english = readObject(kDataFolder + QStringLiteral("/translations/en.json"));
    for (const QString& code : kCompleteLanguages) {
        SCOPED_TRACE(code.toStdString());
        const QJsonObject texts = readObject(kDataFolder + QStringLiteral("/translations/") + code + QStringLiteral(".json"));
        for (const ScreenMapOutline& screen : TranslationsCatalogueData::loadOutline(kDataFolder)) {
            for (const QString& key : screen.keys) {
                const QJsonObject remark = remarks.value(key).toObject();
                if (stringList(remark[QStringLiteral("absent")]).contains(code)) continue;
                // An assertion ends the whole test, so the first missing key also keeps the later
                // keys and languages from being checked in that run.
                ASSERT_TRUE(texts.contains(key)) << "missing " << key.toStdString();
                const QString text = texts.value(key).toString();
                // Only a text the catalogue marks empty may be empty, even where English is.
                if (!stringList(remark[QStringLiteral("empty")]).contains(code)) {
                    EXPECT_FALSE(text.isEmpty()) << "empty " << key.toStdString();
                }
                if (remark[QStringLiteral("sameInAll")].toBool()) {
                    EXPECT_EQ(text, english.value(key).toString()) << key.toStdString();
                }
                // Screens substitute placeholders and lay out lines by the English shape.
                const QString englishText = english.value(key).toString();
                // If English has "%1 of %2", a translation may say "%2: %1" but may not drop, add
                // or rename a placeholder.
                EXPECT_EQ(placeholders(text), placeholders(englishText)) << key.toStdString();
                EXPECT_EQ(text.count(QLatin1Char('\n')), englishText.count(QLatin1Char('\n'))) << key.toStdString();
            }
        }
    }
}

// Terms that once went astray: a money transfer in Japanese, and the one Hindi
// spelling of "transaction", in the catalogue and in the texts written in code.
TEST(TranslationsCatalogueData, TermsFollowTheGlossary) {
    const QJsonObject english = readObject(kDataFolder + QStringLiteral("/translations/en.json"));
    const QJsonObject japanese = readObject(kDataFolder + QStringLiteral("/translations/ja.json"));
    int transfers = 0;
    for (auto it = english.begin(); it != english.end(); ++it) {
        // The match is on the whole text, so longer texts that merely contain the word are not
        // held to the Japanese term.
        if (it.value().toString() != QLatin1String("Transfer")) continue;
        ++transfers;
        EXPECT_EQ(japanese.value(it.key()).toString(), QStringLiteral("振替")) << it.key().toStdString();
    }
    // Without a lower bound the loop would also pass when no English text matched, for instance
    // after a rewording.
    EXPECT_GE(transfers, 2);

    const QString hyphenated = QStringLiteral("लेन-देन");
    EXPECT_FALSE(QString::fromUtf8(readFile(kDataFolder + QStringLiteral("/translations/hi.json"))).contains(hyphenated));
    // The scan covers the app folder alone; this test must spell the unwanted form itself and lies
    // outside it.
    QDirIterator sources(QStringLiteral(DOVRA_SOURCE_DIR "/app"), {QStringLiteral("*.cpp"), QStringLiteral("*.qml")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        EXPECT_FALSE(QString::fromUtf8(readFile(path)).contains(hyphenated)) << path.toStdString();
    }
}

TEST(TranslationsCatalogue, EveryEntryHoldsEnglishAndOnlyKnownCodes) {
    // Kept as a reference because the last check compares addresses, and a copy would have its
    // own.
    const TranslationMap& catalogue = kTranslationsMap();
    EXPECT_EQ(catalogue.size(), 1270);
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
        // English is what the lookup falls back to, so an entry without it could leave a screen
        // with no text.
        EXPECT_TRUE(it->contains(QStringLiteral("en"))) << it.key().toStdString();
        for (const QString& code : it->keys()) {
            EXPECT_TRUE(TranslationsCatalogueData::languageCodes().contains(code)) << code.toStdString();
        }
    }
    EXPECT_EQ(&kTranslationsMap(), &catalogue) << "built once and kept";
}

// The tables compiled into the app say what the data files say, screen by screen: the
// same texts to the character, a missing text still missing and an empty one still empty.
TEST(TranslationsCatalogue, CompiledTablesMatchTheDataFiles) {
    // Without a folder the loader returns the compiled tables; with one it reads the JSON files.
    const std::vector<TranslationMap> compiled = TranslationsCatalogueData::loadScreenMaps();
    const std::vector<TranslationMap> fromFiles = TranslationsCatalogueData::loadScreenMaps(kDataFolder);
    // The loop indexes both lists by the same number, so unequal sizes must stop the test first.
    ASSERT_EQ(compiled.size(), fromFiles.size());
    // Comparing inside EXPECT_TRUE keeps a failure down to the map's number instead of printing
    // two whole maps.
    for (std::size_t i = 0; i < compiled.size(); ++i) EXPECT_TRUE(compiled[i] == fromFiles[i]) << "screen map " << i;
}

TEST(TranslationsCatalogue, TextsKeepEveryCharacter) {
    const TranslationMap& catalogue = kTranslationsMap();
    const auto en = [&](const char* key) { return catalogue.value(QLatin1String(key)).value(QStringLiteral("en")); };
    // Blanks at either end belong to the text: this fragment is joined directly to the next one on
    // screen, and trimming it would run the two together.
    EXPECT_EQ(en("g1j06heg"), QStringLiteral("Already got an account? "));
    EXPECT_EQ(en("qultrvar"), QStringLiteral(" Hours"));
    EXPECT_EQ(en("4jmmsiab"), QStringLiteral(" "));
    EXPECT_EQ(en("7a3xvetp"), QString());
    EXPECT_EQ(en("mmymvnrr"),
              QStringLiteral("Note: Please ensure that you have created your desire categories in Dovra before "
                             "importing.\nMaximum of 1000 rows of transaction data can be imported at once. "));
    EXPECT_EQ(en("klrtf6ui").count(QLatin1Char('\n')), 3);
    EXPECT_TRUE(en("update_available_message").contains(QStringLiteral("{version}")));
    EXPECT_EQ(en("j287k021"), QStringLiteral("Give a name for your wallet, like \"Daily Expense\""));
    EXPECT_TRUE(en("92g9pkeb").startsWith(QLatin1Char('"')) && en("92g9pkeb").endsWith(QStringLiteral("⭐\"")));
    // This emoji takes two QChar units in a QString, so it would show a conversion that handles
    // characters one unit at a time.
    EXPECT_TRUE(en("92g9pkeb").contains(QStringLiteral("😲")));
}

TEST(TranslationsCatalogue, MergeReplacesWholeEntriesAndFoldGrowsTheFirstMap) {
    const LanguageMap earlier{{QStringLiteral("en"), QStringLiteral("Old")}, {QStringLiteral("id"), QStringLiteral("Lama")}};
    const LanguageMap later{{QStringLiteral("en"), QStringLiteral("New")}, {QStringLiteral("fr"), QString()}};
    TranslationMap first{{QStringLiteral("shared"), earlier}, {QStringLiteral("onlyFirst"), earlier}};
    const TranslationMap second{{QStringLiteral("shared"), later}, {QStringLiteral("onlySecond"), later}};

    TranslationMap& merged = mergeTranslationMaps(first, second);
    EXPECT_EQ(&merged, &first);
    EXPECT_EQ(first.size(), 3);
    // Both entries have English, but the earlier one has "id" and the later one "fr". The result
    // holds "en" and "fr": entries are replaced whole, not filled up language by language, and the
    // empty French text is kept.
    EXPECT_EQ(first.value(QStringLiteral("shared")), later) << "no language of the earlier entry survives";
    EXPECT_EQ(first.value(QStringLiteral("onlyFirst")), earlier);
    EXPECT_EQ(second.size(), 2) << "the merged map is left unchanged";

    // Maps are applied in list order, so the second map's "k" wins over the first's, and "j" is
    // added beside it.
    const TranslationMap folded = foldScreenMaps({TranslationMap{{QStringLiteral("k"), earlier}},
                                                  TranslationMap{{QStringLiteral("k"), later}},
                                                  TranslationMap{{QStringLiteral("j"), earlier}}});
    EXPECT_EQ(folded.size(), 2);
    EXPECT_EQ(folded.value(QStringLiteral("k")), later);
}

// The loader builds one entry per key even when two screens list it, and leaves out
// the languages whose file lacks the key.
TEST(TranslationsCatalogue, KeyListedByTwoScreensIsOneEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opening a file for writing does not create its folder, so this has to come before the first
    // language file.
    QDir(dir.path()).mkpath(QStringLiteral("translations"));
    // The assertion inside leaves just this lambda, not the test, and needs it to return nothing.
    const auto write = [&](const QString& name, const QByteArray& json) {
        QFile file(dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    };
    write(QStringLiteral("catalogue.json"),
          R"({"maps": [{"name": "A", "keys": ["k", "a"]}, {"name": "B", "keys": ["k"]}]})");
    // Every language first gets an empty object, so the loader finds a file for each code. The
    // English and Indonesian files are then overwritten, since opening with WriteOnly discards the
    // old content.
    for (const QString& code : TranslationsCatalogueData::languageCodes()) {
        write(QStringLiteral("translations/%1.json").arg(code), "{}");
    }
    write(QStringLiteral("translations/en.json"), R"({"k": "Key", "a": "A"})");
    write(QStringLiteral("translations/id.json"), R"({"a": "A id"})");
    const TranslationMap catalogue = foldScreenMaps(TranslationsCatalogueData::loadScreenMaps(dir.path()));
    // The three listings "k", "a" and "k" become two entries. Comparing the whole map for "k"
    // below also shows that languages without the key add no empty text.
    EXPECT_EQ(catalogue.size(), 2);
    EXPECT_EQ(catalogue.value(QStringLiteral("k")), (LanguageMap{{QStringLiteral("en"), QStringLiteral("Key")}}));
    EXPECT_EQ(catalogue.value(QStringLiteral("a")).value(QStringLiteral("id")), QStringLiteral("A id"));
}
