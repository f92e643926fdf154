#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/translations_catalogue.h"

// Screens build some lines from several catalogue fragments with values between them.
// Each line is written here in the order its screen joins the pieces; a piece in braces
// is a value, anything else a key. The checks run on the joined line in every language,
// through the real lookup (so missing and empty texts fall back to English as on screen).
namespace {

struct JoinedLine {
    const char* screen;
    QStringList pieces;
};

const QString kTitleFirstLanguages = QStringLiteral("hi ja ko zh_Hans zh_Hant");

// The first-transaction onboarding step puts the budget title first in the languages
// that name the budget before its amounts, and the remaining amount last.
QStringList onboardingBudgetLine(const QString& code, const QStringList& keys) {
    const bool titleFirst = kTitleFirstLanguages.split(QLatin1Char(' ')).contains(code);
    return {keys[0], titleFirst ? QStringLiteral("{title}") : QStringLiteral("{difference}"), keys[1],
            QStringLiteral("{budget}"), keys[2], titleFirst ? QStringLiteral("{difference}") : QStringLiteral("{title}"),
            keys[3]};
}

const std::vector<JoinedLine> kLines = {
    {"sign-up link", {QStringLiteral("g1j06heg"), QStringLiteral("lw72d6pq")}},
    {"log-in reset link", {QStringLiteral("da4o731v"), QStringLiteral("0kp9qtlx")}},
    {"log-in sign-up link", {QStringLiteral("slmd2uv2"), QStringLiteral("fxhz0oq1")}},
    {"savings goal", {QStringLiteral("rz1m6xa4"), QStringLiteral("{saved}"), QStringLiteral("celv0b6w"),
                      QStringLiteral("{target}"), QStringLiteral("ysu8lggs")}},
    {"recurring savings", {QStringLiteral("8od38o12"), QStringLiteral("{saved}"), QStringLiteral("nvohfi8n"),
                           QStringLiteral("{target}"), QStringLiteral("6uviwc1q")}},
    {"debt", {QStringLiteral("09g03217"), QStringLiteral("{paid}"), QStringLiteral("b3xak106"),
              QStringLiteral("{target}"), QStringLiteral("exaa2eex")}},
    {"debt cleared", {QStringLiteral("dmsskw23"), QStringLiteral("{target}"), QStringLiteral("c7d8fsoq")}},
    {"budget over", {QStringLiteral("{difference}"), QStringLiteral("6zqvuo8j"), QStringLiteral("{budget}"),
                     QStringLiteral("4jmmsiab")}},
    {"budget left", {QStringLiteral("{difference}"), QStringLiteral("y4ntyzxl"), QStringLiteral("{budget}"),
                     QStringLiteral("lvcan09s")}},
    {"income goal passed", {QStringLiteral("{difference}"), QStringLiteral("ber7khp8"), QStringLiteral("{goal}"),
                            QStringLiteral("2dwr1bgl")}},
    {"income goal ahead", {QStringLiteral("vjs5g2hn"), QStringLiteral("{difference}"), QStringLiteral("6u6b8blt"),
                           QStringLiteral("{goal}"), QStringLiteral("wyhjtxpc")}},
    // The chat chip keeps one run order in every language and ends with a plain full stop.
    {"chat budget left", {QStringLiteral("{difference}"), QStringLiteral("ep8bv05m"), QStringLiteral("{budget}"),
                          QStringLiteral("cs15o569"), QStringLiteral("{title}"), QStringLiteral("{.}")}},
    {"chat budget over", {QStringLiteral("{difference}"), QStringLiteral("9ktvqslr"), QStringLiteral("{budget}"),
                          QStringLiteral("ea2w1xa7"), QStringLiteral("{title}"), QStringLiteral("{.}")}},
    {"uncategorised item", {QStringLiteral("6y4h6eue"), QStringLiteral("{item}"), QStringLiteral("o2i1ff86")}},
    {"commitment pledge", {QStringLiteral("commitment_i"), QStringLiteral("{name}"),
                           QStringLiteral("commitment_committed")}},
};

const QStringList kOnboardingLeft = {QStringLiteral("7a3xvetp"), QStringLiteral("axlw3phz"),
                                     QStringLiteral("93nb23vc"), QStringLiteral("q45qbrin")};
const QStringList kOnboardingOver = {QStringLiteral("rzihidna"), QStringLiteral("lvjqczi2"),
                                     QStringLiteral("s20bdt7s"), QStringLiteral("mtwc2hpc")};

const QHash<QString, QString> kSampleValues = {
    {QStringLiteral("{saved}"), QStringLiteral("$120")},    {QStringLiteral("{target}"), QStringLiteral("$500")},
    {QStringLiteral("{paid}"), QStringLiteral("$120")},     {QStringLiteral("{difference}"), QStringLiteral("$380")},
    {QStringLiteral("{budget}"), QStringLiteral("$500")},   {QStringLiteral("{goal}"), QStringLiteral("$500")},
    {QStringLiteral("{title}"), QStringLiteral("Food")},    {QStringLiteral("{item}"), QStringLiteral("Coffee")},
    {QStringLiteral("{name}"), QStringLiteral("Alice")},    {QStringLiteral("{.}"), QStringLiteral(".")},
};

QString join(const QString& code, const QStringList& pieces) {
    const FFLocalizations localizations(FFLocalizations::createLocale(code));
    QString line;
    for (const QString& piece : pieces) {
        line += piece.startsWith(QLatin1Char('{')) ? kSampleValues.value(piece) : localizations.getText(piece);
    }
    return line;
}

// Every opening bracket is closed, in order, within the line.
bool bracketsBalance(const QString& line) {
    static const QString opening = QStringLiteral("(（「『«");
    static const QString closing = QStringLiteral(")）」』»");
    QString open;
    for (const QChar c : line) {
        if (opening.contains(c)) open.append(closing.at(opening.indexOf(c)));
        else if (closing.contains(c)) {
            if (open.isEmpty() || open.back() != c) return false;
            open.chop(1);
        }
    }
    return open.isEmpty();
}

// A blank between two Chinese or Japanese characters, or before their punctuation, is a
// stray gap: those scripts leave blanks only beside values written in Latin letters.
bool hasStrayGapInCjk(const QString& line) {
    static const QRegularExpression gap(
        QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}] +[\\p{Han}\\p{Hiragana}\\p{Katakana}]| +[，。：；！？）」]"));
    return gap.match(line).hasMatch();
}

}  // namespace

TEST(JoinedLines, ReadAsOneLineInEveryLanguage) {
    for (const QString& code : TranslationsCatalogueData::languageCodes()) {
        std::vector<JoinedLine> lines = kLines;
        lines.push_back({"onboarding budget left", onboardingBudgetLine(code, kOnboardingLeft)});
        lines.push_back({"onboarding budget over", onboardingBudgetLine(code, kOnboardingOver)});
        for (const JoinedLine& line : lines) {
            const QString text = join(code, line.pieces);
            SCOPED_TRACE(code.toStdString() + " " + line.screen + ": \"" + text.toStdString() + "\"");
            EXPECT_TRUE(bracketsBalance(text));
            EXPECT_FALSE(hasStrayGapInCjk(text));
            for (const QString& piece : line.pieces) {
                if (piece.startsWith(QLatin1Char('{')) && piece != QStringLiteral("{.}")) {
                    EXPECT_EQ(text.count(kSampleValues.value(piece)), 1) << piece.toStdString();
                }
            }
        }
    }
}

// Where the budget title comes first, the sentence must still say which amount is left
// and which is the budget; these are the readings the fragments were written for.
TEST(JoinedLines, OnboardingBudgetSentenceFollowsEachLanguagesOrder) {
    struct Case {
        const char* code;
        const QStringList* keys;
        const char* expected;
    };
    const Case cases[] = {
        {"en", &kOnboardingLeft, "$380 remaining from the budget of $500 for Food."},
        {"en", &kOnboardingOver, "$380 exceeded the budget of $500 for Food."},
        {"zh_Hans", &kOnboardingLeft, "从用于Food的预算 $500 中，还剩 $380。"},
        {"zh_Hans", &kOnboardingOver, "用于Food的预算 $500 已超支 $380。"},
        {"zh_Hant", &kOnboardingOver, "用於Food的預算 $500 已超支 $380。"},
        {"ja", &kOnboardingLeft, "Foodの予算 $500 のうち、残りは $380 です。"},
        {"ko", &kOnboardingOver, "Food 예산 $500에서 $380 초과했어요."},
        {"hi", &kOnboardingLeft, "Food के बजट $500 में से $380 बाकी हैं।"},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(join(code, onboardingBudgetLine(code, *c.keys)), QString::fromUtf8(c.expected)) << c.code;
    }
}
