/*
 * Pins down how values get into translated texts: numbered placeholders are filled in one pass,
 * and a count picks one of a key's forms. Both tests run tables of inputs and expected results.
 * The second then follows the whole path in French through the real catalogue, so rewording those
 * French texts means changing the strings expected here.
 */
#include <gtest/gtest.h>

#include "kivo/internationalization/text_values.h"

TEST(TextValues, FillsNumberedPlaceholdersOnceAndLeavesTheRest) {
    struct Case {
        QString text;
        QStringList values;
        QString expected;
    };
    // A single digit after the percent sign names the value, so "%12" with "a" gives "a2".
    const Case cases[] = {
        {QStringLiteral("%2 before %1"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b before a")},
        {QStringLiteral("%1%1"), {QStringLiteral("x")}, QStringLiteral("xx")},
        // a value is put in as it is, never read again
        {QStringLiteral("%1 and %2"), {QStringLiteral("%2"), QStringLiteral("50%")}, QStringLiteral("%2 and 50%")},
        {QStringLiteral("%1"), {QStringLiteral("%1%1")}, QStringLiteral("%1%1")},
        // a placeholder without a value and any other "%" stay as written
        {QStringLiteral("%1 of %3"), {QStringLiteral("a")}, QStringLiteral("a of %3")},
        {QStringLiteral("50% %0 %% %"), {QStringLiteral("a")}, QStringLiteral("50% %0 %% %")},
        {QStringLiteral("%12"), {QStringLiteral("a")}, QStringLiteral("a2")},
        {QStringLiteral("件%1件"), {QString()}, QStringLiteral("件件")},
        {QString(), {QStringLiteral("a")}, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.expected) << c.text.toStdString();
    }
}

TEST(TextValues, CountFormsFollowTheCountAndTheZeroFormWhereGiven) {
    // challenge.delete_title has a form for none, debt.delete_title has not
    struct Case {
        const char* key;
        int count;
        const char* form;
    };
    // Zero takes the .zero form where the key has one; otherwise 0 falls to .one, as -1 does, and
    // .other begins at 2.
    const Case cases[] = {
        {"challenge.delete_title", 0, "challenge.delete_title.zero"},
        {"challenge.delete_title", 1, "challenge.delete_title.one"},
        {"challenge.delete_title", 2, "challenge.delete_title.other"},
        {"debt.delete_title", 0, "debt.delete_title.one"},
        {"debt.delete_title", -1, "debt.delete_title.one"},
        {"debt.delete_title", 1, "debt.delete_title.one"},
        {"debt.delete_title", 2, "debt.delete_title.other"},
        {"debt.delete_title", 1000, "debt.delete_title.other"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countFormKey(QLatin1String(c.key), c.count), QLatin1String(c.form))
            << c.key << " " << c.count;
    }
    const FFLocalizations french(FFLocalizations::createLocale(QStringLiteral("fr")));
    EXPECT_EQ(countedText(french, QStringLiteral("challenge.delete_text"), 3),
              QStringLiteral("Cela supprimera définitivement 3 défis. Cette action est irréversible."));
    // The second value is itself the text "%1" and must come out as written, not be filled with 4.
    EXPECT_EQ(textWithValues(french, QStringLiteral("challenge_form.days_to"), QStringLiteral("4"), QStringLiteral("%1")),
              QStringLiteral("4 jours jusqu'au %1"));
    EXPECT_EQ(countedText(french, QStringLiteral("no-such-key"), 2), QString()) << "a key the catalogue lacks";
}
