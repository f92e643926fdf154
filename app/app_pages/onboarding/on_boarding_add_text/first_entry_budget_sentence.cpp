/*
 * Composes a budget sentence from seven pieces, four localised texts with three values between
 * them, and adds a period line for weekly and monthly budgets. of() picks the set of texts by
 * whether the budget is overspent and the order of the values by language. toVariant() then
 * flattens the result into maps for QML.
 */
#include "app_pages/onboarding/on_boarding_add_text/first_entry_budget_sentence.h"

#include <QVariantList>

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"

namespace {

// Languages whose sentence names the budget first and the amount last; the others put
// the amount first and the title before the closing text.
bool titleFirst(const QString& languageCode) {
    static const QStringList languages{QStringLiteral("hi"), QStringLiteral("ja"), QStringLiteral("ko"),
                                       QStringLiteral("zh_Hans"), QStringLiteral("zh_Hant")};
    // The match is exact: "zh_Hans" puts the title first, a bare "zh" would not.
    return languages.contains(languageCode);
}

QString lookName(FirstEntryBudgetSentence::Look look) {
    switch (look) {
    case FirstEntryBudgetSentence::Look::Remaining: return QStringLiteral("remaining");
    case FirstEntryBudgetSentence::Look::Exceeded: return QStringLiteral("exceeded");
    case FirstEntryBudgetSentence::Look::Emphasis: return QStringLiteral("emphasis");
    // Plain leaves the switch and shares the final return, so every path yields a name.
    case FirstEntryBudgetSentence::Look::Plain: break;
    }
    return QStringLiteral("plain");
}

}  // namespace

FirstEntryBudgetSentence FirstEntryBudgetSentence::of(const BudgetMultiCatInputStruct& budget,
                                                      const QString& currencySymbol, const AmountFormatStruct& format,
                                                      const FFLocalizations& l) {
    const auto money = [&](double amount) {
        return formatAmount(amount, format.shortForm(), currencySymbol, format.dotSeparator(), format.currencyAfter());
    };
    // With a budget of 100 and 20 spent, left is 80 and the sentence says 80 remain. With 130
    // spent it is -30. Spending exactly 100 gives 0, which still counts as within.
    const double left = budget.budgetAmount() - budget.inputSum();
    const bool within = left >= 0;
    // The four texts of each sentence: before the amount, before the budget, before the
    // title, and the end.
    const QStringList keys = within ? QStringList{"7a3xvetp", "axlw3phz", "93nb23vc", "q45qbrin"}
                                    : QStringList{"rzihidna", "lvjqczi2", "s20bdt7s", "mtwc2hpc"};
    // The sign is dropped for an overspent budget, so -30 is shown as 30; the wording and the look
    // carry the meaning.
    const Part amount{money(within ? left : -left), within ? Look::Remaining : Look::Exceeded};
    const Part title{budget.budgetTitle(), Look::Emphasis};
    const bool byTitle = titleFirst(l.languageCode());

    FirstEntryBudgetSentence sentence;
    const auto add = [&](const Part& part) {
        // A language may leave any of the texts empty. Skipping those, and an empty title, keeps
        // blank parts out of the view.
        if (!part.text.isEmpty()) sentence.parts.append(part);
    };
    add({l.getText(keys[0]), Look::Plain});
    // Only title and amount trade places; the budget stays in the middle. Food with 80 left of 100
    // gives 80, 100, Food in one order and Food, 100, 80 in the other. The translated texts must
    // suit their language's order.
    add(byTitle ? title : amount);
    add({l.getText(keys[1]), Look::Plain});
    add({money(budget.budgetAmount()), Look::Emphasis});
    add({l.getText(keys[2]), Look::Plain});
    add(byTitle ? amount : title);
    add({l.getText(keys[3]), Look::Plain});

    const QString locale = l.languageCode();
    const std::optional<QDateTime> start = budget.startDate();
    // Without a start date there is no period to show, so the sentence goes out with icon and
    // period text empty.
    if (!start) return sentence;
    if (budget.budgetRecurrence() == QLatin1String("weekly")) {
        sentence.periodIcon = QStringLiteral("date_range");
        // The end is derived from the start date, not read from the budget. The weekly form shows
        // weekdays, the monthly one below shows the year.
        sentence.periodText = QStringLiteral("(%1 - %2)").arg(dateTimeFormat(QStringLiteral("MMMEd"), start, locale),
                                                               dateTimeFormat(QStringLiteral("MMMEd"), endOfWeek(*start), locale));
    } else if (budget.budgetRecurrence() == QLatin1String("monthly")) {
        sentence.periodIcon = QStringLiteral("calendar_month");
        sentence.periodText =
            QStringLiteral("(%1 - %2)").arg(dateTimeFormat(QStringLiteral("yMMMd"), start, locale),
                                            dateTimeFormat(QStringLiteral("yMMMd"), selectedMonthEnd(*start), locale));
    }
    return sentence;
}

QVariantMap FirstEntryBudgetSentence::toVariant() const {
    QVariantList shown;
    for (const Part& part : parts) shown.append(QVariantMap{{"text", part.text}, {"look", lookName(part.look)}});
    return {{"parts", shown}, {"periodIcon", periodIcon}, {"periodText", periodText}};
}
