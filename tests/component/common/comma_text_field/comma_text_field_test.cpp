/*
 * Drives the amount field as a user does, with keys, pastes and caret moves, and compares three
 * things: the grouped text shown, the caret and the plain number handed to the page. The harness
 * page records each stored value in a list, and the tests mostly look at the last one. Further
 * tests switch the app's language, where separators and grouping differ while the stored number
 * keeps a point and no grouping. The formatting rules, the shared app value and the error text are
 * tested without a view.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "app_state_fixture.h"
#include "component/common/comma_text_field/comma_text_field_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "qml_test_helper.h"

namespace {

// Loads the harness page, focuses its field and starts with an empty record of stored values. Each
// instance is a fresh page, so cases do not share text or caret.
class AmountField {
public:
    AmountField() {
        EXPECT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/AmountFieldHarness.qml"))) << qml.errors().toStdString();
        field = qml.find(QStringLiteral("commaTextField"));
        qml.click(field);
        // A caret move alone can store a value, so whatever loading and the click left behind is
        // dropped before the test looks.
        clearStored();
    }
    QString shown() const { return field->property("text").toString(); }
    int caret() const { return field->property("cursorPosition").toInt(); }
    QStringList stored() const { return qml.root()->property("stored").toStringList(); }
    void clearStored() { qml.root()->setProperty("stored", QStringList{}); }
    // Goes through the real clipboard and Ctrl+V, so the clipboard's former text is overwritten.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        qml.pressKey(Qt::Key_V, Qt::ControlModifier);
    }
    // Settles at once, so that a store caused by the caret move is already recorded when the next
    // step clears or reads the list.
    void setCaret(int position) {
        field->setProperty("cursorPosition", position);
        qml.settle();
    }
    // One key at a time, each change settled, as a user types.
    void typeKeys(const QString& keys) {
        for (const QChar key : keys) qml.typeText(QString(key));
    }

    QmlTestHelper qml;
    // Points into the page owned by qml and is valid only as long as that is.
    QQuickItem* field = nullptr;
};

}  // namespace

TEST(CommaTextField, TypingOneDigitAtATimeRegroups) {
    AmountField f;
    QStringList shown;
    for (const QString& digit : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}) {
        f.qml.typeText(digit);
        shown << f.shown();
    }
    EXPECT_EQ(shown, (QStringList{"1", "12", "123", "1,234"}));
    // "1,234" has five characters: the caret moved past the comma that the fourth digit brought
    // in.
    EXPECT_EQ(f.caret(), 5);
    EXPECT_EQ(f.stored().last(), QStringLiteral("1234"));
    EXPECT_TRUE(f.stored().contains(QStringLiteral("123")));
}

TEST(CommaTextField, TypingTable) {
    // A caret of -1 leaves it where typing put it, at the end. caretAfter counts characters of the
    // regrouped text, separators included.
    struct Case { QString before; int caret; QString typed; QString shown; QString stored; int caretAfter; };
    // In the last row 5 goes in after the 1 of "100", giving 1500. Two digits now stand left of
    // the caret, so in "1,500" it sits at 3, behind the comma and the 5.
    const QList<Case> cases{
        {"", -1, ".", "0.", "0.", 2},
        {"", -1, "05", "5", "5", 1},
        {"12", -1, ",", "12", "12", 2},
        {"1234.5", 1, ",", "1,234.5", "1234.5", 1},
        {"100", 1, "5", "1,500", "1500", 3},
    };
    for (const Case& c : cases) {
        AmountField f;
        if (!c.before.isEmpty()) f.qml.typeText(c.before);
        if (c.caret >= 0) f.setCaret(c.caret);
        f.qml.typeText(c.typed);
        EXPECT_EQ(f.shown(), c.shown) << c.before.toStdString() << " + " << c.typed.toStdString();
        EXPECT_EQ(f.stored().last(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(f.caret(), c.caretAfter) << c.typed.toStdString();
    }
}

TEST(CommaTextField, PastingAndDeleting) {
    {
        AmountField f;
        f.paste(QStringLiteral("1,234,567.891"));
        EXPECT_EQ(f.shown(), QStringLiteral("1,234,567.891"));
        EXPECT_EQ(f.stored().last(), QStringLiteral("1234567.891"));
    }
    {
        AmountField f;
        f.paste(QStringLiteral("1.2.3"));
        // The first point stays the decimal point; later ones are dropped and their digits join
        // the fraction.
        EXPECT_EQ(f.shown(), QStringLiteral("1.23"));
        EXPECT_EQ(f.stored().last(), QStringLiteral("1.23"));
    }
    {
        AmountField f;
        f.qml.typeText(QStringLiteral("5"));
        // Everything is selected first, so the paste replaces the 5 and leaves an empty field
        // rather than the old number.
        f.qml.pressKey(Qt::Key_A, Qt::ControlModifier);
        f.paste(QStringLiteral("abc"));
        EXPECT_EQ(f.shown(), QString());
        EXPECT_EQ(f.caret(), 0);
        EXPECT_EQ(f.stored().last(), QString());
    }
    {
        AmountField f;
        f.qml.typeText(QStringLiteral("1234"));
        f.setCaret(2);  // just after the comma of "1,234"
        f.clearStored();
        // The key removes only the comma. The digits are unchanged, so regrouping puts it back,
        // and the caret stays behind it.
        f.qml.pressKey(Qt::Key_Backspace);
        EXPECT_EQ(f.shown(), QStringLiteral("1,234"));
        EXPECT_EQ(f.caret(), 2);
        EXPECT_EQ(f.stored().last(), QStringLiteral("1234"));
        f.clearStored();
        f.setCaret(0);
        EXPECT_EQ(f.stored(), QStringList{"1234"}) << "a caret move stores again";
    }
}

// The app's language for one scope; English again after it.
struct InLanguage {
    // Changes the locale shared by the whole process, which is why the destructor has to set it
    // back for later tests.
    explicit InLanguage(const char* code) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QLatin1String(code)));
    }
    ~InLanguage() { LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en"))); }
};

// Typed key by key in each language's own separators, the field shows its grouping and
// stores the number it shows: a grouping separator is never read as the decimal point.
TEST(CommaTextField, ReadsWhatItShowsInEveryLanguagesSeparators) {
    // French groups with the narrow no-break space U+202F, while the test types an ordinary space
    // or no separator at all.
    const QString nnbsp(QChar(0x202F));
    struct Case { const char* language; QString typed; QString shown; QString stored; };
    // Spanish leaves four-digit numbers ungrouped, so 1234,5 has no separator but 12.345,5 does.
    // Hindi groups the last three digits and then pairs, as in 12,34,567.
    const QList<Case> cases{
        {"en", "1,234.5", "1,234.5", "1234.5"},
        {"en", "1,234,567", "1,234,567", "1234567"},
        {"ja", "1,234.5", "1,234.5", "1234.5"},
        {"es", "12.345,5", "12.345,5", "12345.5"},
        {"es", "1.234,5", "1234,5", "1234.5"},
        {"id", "1.234,5", "1.234,5", "1234.5"},
        {"vi", "1.234.567,25", "1.234.567,25", "1234567.25"},
        {"fr", "1 234,5", "1" + nnbsp + "234,5", "1234.5"},
        {"fr", "1234.5", "1" + nnbsp + "234,5", "1234.5"},
        {"hi", "12,34,567.5", "12,34,567.5", "1234567.5"},
        {"hi", "1234567", "12,34,567", "1234567"},
    };
    for (const Case& c : cases) {
        // Declared before the field, so the page loads in this language and is gone before English
        // returns.
        InLanguage language(c.language);
        AmountField f;
        f.typeKeys(c.typed);
        EXPECT_EQ(f.shown(), c.shown) << c.language << " " << c.typed.toStdString();
        EXPECT_EQ(f.stored().last(), c.stored) << c.language << " " << c.typed.toStdString();
        EXPECT_EQ(f.caret(), f.shown().size()) << c.language << " " << c.typed.toStdString();
    }
}

TEST(CommaTextField, PastedAndMiddleEditsAreReadInTheLanguagesSeparators) {
    // The steps run in this order: type `before`, place the caret, paste, then type `typed`. Empty
    // strings and a caret of -1 skip their step.
    struct Case { const char* language; QString before; int caret; QString pasted; QString typed; QString shown; QString stored; };
    // A pasted U+00A0 is accepted as French grouping too and is redrawn as U+202F.
    const QString nbsp(QChar(0x00A0)), nnbsp(QChar(0x202F));
    // For the first middle edit, "1234.5" shows as "1,234.5" and caret 2 is just behind the comma.
    // Typing 9 there gives the digits 19234.5, shown as "19,234.5".
    const QList<Case> cases{
        {"en", "", -1, "1,234.5", "", "1,234.5", "1234.5"},
        {"id", "", -1, "1.234,5", "", "1.234,5", "1234.5"},
        {"fr", "", -1, "1" + nbsp + "234,5", "", "1" + nnbsp + "234,5", "1234.5"},
        {"hi", "", -1, "12,34,567.5", "", "12,34,567.5", "1234567.5"},
        // A digit typed after the grouping separator regroups; the number stays whole.
        {"en", "1234.5", 2, "", "9", "19,234.5", "19234.5"},
        {"id", "1234,5", 2, "", "9", "19.234,5", "19234.5"},
        // The grouping key typed in the middle only groups.
        {"id", "12345", 2, "", ".", "12.345", "12345"},
        {"en", "1234.5", 2, "", "56", "156,234.5", "156234.5"},
    };
    for (const Case& c : cases) {
        InLanguage language(c.language);
        AmountField f;
        if (!c.before.isEmpty()) f.typeKeys(c.before);
        if (c.caret >= 0) f.setCaret(c.caret);
        if (!c.pasted.isEmpty()) f.paste(c.pasted);
        f.typeKeys(c.typed);
        EXPECT_EQ(f.shown(), c.shown) << c.language << " " << c.before.toStdString() << " + " << c.typed.toStdString();
        EXPECT_EQ(f.stored().last(), c.stored) << c.language << " " << c.before.toStdString();
    }
}

TEST(CommaTextField, PageValueIsDrawnInTheLanguagesSeparators) {
    InLanguage language("id");
    AmountField f;
    // The page hands over its value in plain form, with a point, whatever the language; only the
    // display is localized.
    f.qml.root()->setProperty("pageValue", QStringLiteral("1500.25"));
    f.qml.settle();
    EXPECT_EQ(f.shown(), QStringLiteral("1.500,25"));
    EXPECT_TRUE(f.stored().isEmpty());
}

TEST(CommaTextField, PageValueIsShownButNotEchoed) {
    AmountField f;
    f.qml.root()->setProperty("pageValue", QStringLiteral("2500"));
    f.qml.settle();
    EXPECT_EQ(f.shown(), QStringLiteral("2,500"));
    EXPECT_EQ(f.caret(), 5);
    // A value coming from the page is not stored back, so setting it cannot be mistaken for an
    // edit by the user.
    EXPECT_TRUE(f.stored().isEmpty());
    f.qml.typeText(QStringLiteral("1"));
    f.qml.root()->setProperty("pageValue", QStringLiteral("2500"));
    f.qml.settle();
    EXPECT_EQ(f.shown(), QStringLiteral("25,001")) << "the same value again leaves the user's text alone";
}

TEST(CommaTextFieldFormat, NumberPartRules) {
    // Leading zeros and signs go, and a bare fraction gets a 0 in front. The two twenty-digit
    // whole parts exceed a signed 64-bit integer and come out as 0, with the fraction kept.
    const QList<std::pair<QString, QString>> cases{
        {"", ""}, {"abc", ""}, {"007", "7"}, {"0", "0"}, {".5", "0.5"}, {"1.2.3", "1.23"},
        {"12345678901234567890", "0"}, {"99999999999999999999.5", "0.5"}, {"-12", "12"},
        {"1234567", "1,234,567"}, {"1.000000001", "1.000000001"},
    };
    const AmountSeparators plain = AmountSeparators::plain();
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(CommaTextFieldState::formatNumber(input, plain), expected) << input.toStdString();
    EXPECT_EQ(CommaTextFieldState::formatNumber(QStringLiteral("1,234"), plain), QStringLiteral("1,234"));
    // The separators passed in shape the output only; the input is read with a point as decimal
    // and commas as grouping.
    EXPECT_EQ(CommaTextFieldState::formatNumber(QStringLiteral("1,234.5"), AmountSeparators::of("es")),
              QStringLiteral("1234,5"));
}

using CommaTextFieldAppStateTest = AppStateTest;

// A new state writes to the shared app value by default. Once that is switched off, an edit is
// still announced through valueEdited, but the shared value keeps the 12 of the first state.
TEST_F(CommaTextFieldAppStateTest, GlobalValueIsWrittenOnlyWhenAsked) {
    CommaTextFieldState writes;
    writes.handleTextChanged(QStringLiteral("12"), 2);
    EXPECT_EQ(FFAppState::instance().amountText(), "12");
    CommaTextFieldState quiet;
    quiet.setWritesGlobalValue(false);
    QStringList edited;
    QObject::connect(&quiet, &CommaTextFieldState::valueEdited, [&](const QString& v) { edited << v; });
    quiet.handleTextChanged(QStringLiteral("34"), 2);
    EXPECT_EQ(FFAppState::instance().amountText(), "12");
    EXPECT_EQ(edited, QStringList{"34"});
}

TEST(CommaTextFieldFormat, AmountRequiredError) {
    auto in = [](const char* code) { return FFLocalizations(FFLocalizations::createLocale(QLatin1String(code))); };
    // Spaces alone count as no amount, whereas "0" is an amount and gives no error, shown by
    // nullopt.
    EXPECT_EQ(amountRequiredError(QStringLiteral("   "), in("en")), QStringLiteral("Enter an amount."));
    EXPECT_EQ(amountRequiredError(QStringLiteral("0"), in("en")), std::nullopt);
    EXPECT_EQ(amountRequiredError(std::nullopt, in("fr")), QStringLiteral("Saisissez un montant."));
    EXPECT_EQ(amountRequiredError(std::nullopt, in("zh_Hant")), QStringLiteral("請輸入金額。"));
}
