#include "functions/budget_proposal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "functions/transaction_parser.h"

namespace BudgetProposal {
namespace {

// Weights of everyday kinds of spending; a category that fits none gets the base weight.
double weightOf(const QString& title) {
    const QString t = title.toLower();
    const std::vector<std::pair<QStringList, double>> weights{
        {{"rent", "housing", "home", "bill", "utilit"}, 3.0},
        {{"food", "grocer", "dining", "eat", "meal"}, 2.0},
        {{"transport", "car", "fuel", "travel"}, 1.2},
        {{"health", "insurance"}, 1.0},
        {{"shopping", "entertain", "fun", "leisure"}, 0.8},
    };
    for (const auto& [hints, weight] : weights) {
        for (const QString& h : hints) {
            if (t.contains(h)) return weight;
        }
    }
    return 0.7;
}

double perInterval(double amount, const QString& from, const QString& to) {
    const auto perMonth = [](const QString& interval) {
        const QString i = interval.toLower();
        if (i.startsWith("week")) return 52.0 / 12.0;
        if (i.startsWith("day")) return 365.0 / 12.0;
        if (i.startsWith("year") || i.startsWith("annual")) return 1.0 / 12.0;
        return 1.0;
    };
    return amount * perMonth(from) / perMonth(to);
}

}  // namespace

QJsonObject reply(const QJsonObject& request) {
    const double income = std::max(0.0, TransactionParser::parseAmount(request.value("income").toString()));
    const QString lifestyle = request.value("lifestyle").toString().toLower();
    const double budgetable = perInterval(income, request.value("incomeInterval").toString("monthly"),
                                          request.value("budgetInterval").toString("monthly"));
    // A frugal answer keeps more aside; a comfortable one spends more.
    double savingsShare = 0.2;
    if (lifestyle.contains("frugal") || lifestyle.contains("save") || lifestyle.contains("simple")) savingsShare = 0.3;
    if (lifestyle.contains("comfort") || lifestyle.contains("luxur") || lifestyle.contains("enjoy")) savingsShare = 0.1;

    QJsonArray categoriesIn = request.value("categoryList").toArray();
    if (request.value("categoryList").isString())
        categoriesIn = QJsonDocument::fromJson(request.value("categoryList").toString().toUtf8()).array();
    double totalWeight = 0;
    for (const QJsonValue& c : categoriesIn) totalWeight += weightOf(c.toString());
    const double spendable = budgetable * (1 - savingsShare);
    QJsonArray budget;
    for (const QJsonValue& c : categoriesIn) {
        const double amount = totalWeight > 0 ? std::round(spendable * weightOf(c.toString()) / totalWeight) : 0;
        budget.append(QJsonObject{{"category_title", c.toString()}, {"category_id", 0}, {"amount", amount},
                                  {"type", "Expense"}, {"category_icon", ""}});
    }
    const double savings = std::round(budgetable * savingsShare);
    const QString currency = request.value("currency").toString();
    return QJsonObject{
        {"message", QStringLiteral("From an income of %1 %2 I suggest spending %3 across %4 categories and saving %5.")
                        .arg(income, 0, 'f', 0)
                        .arg(currency)
                        .arg(spendable, 0, 'f', 0)
                        .arg(budget.size())
                        .arg(savings, 0, 'f', 0)},
        {"budget_category", budget},
        {"savings", QJsonArray{QJsonObject{{"savings_title", "Emergency fund"}, {"amount", savings}, {"type", "Savings"}}}},
    };
}

}  // namespace BudgetProposal
