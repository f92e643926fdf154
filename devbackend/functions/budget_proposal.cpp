#include "functions/budget_proposal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/api_error.h"
#include "functions/transaction_parser.h"

namespace BudgetProposal {
namespace {

struct Category {
    QString title;
    qint64 id = 0;
    bool need = false;
};

// Spending one cannot easily go without; everything else counts as a want.
bool isNeed(const QString& title) {
    static const QStringList hints{"rent",   "housing", "home",      "bill",    "utilit", "grocer", "transport",
                                   "fuel",   "health",  "insurance", "medic",   "educat", "school", "child",
                                   "loan",   "debt",    "phone",     "internet", "electric", "water"};
    const QString t = title.toLower();
    return std::any_of(hints.cbegin(), hints.cend(), [&](const QString& h) { return t.contains(h); });
}

// "Groceries(id:42)"; entries without an id are not the app's categories and are left out.
std::optional<Category> parseEntry(const QJsonValue& entry) {
    static const QRegularExpression form(QStringLiteral("^(.*)\\(id:(\\d+)\\)$"));
    const QRegularExpressionMatch m = form.match(entry.toString());
    if (!m.hasMatch()) return std::nullopt;
    Category c{m.captured(1).trimmed(), m.captured(2).toLongLong(), false};
    if (c.title.isEmpty() || c.id <= 0) return std::nullopt;
    c.need = isNeed(c.title);
    return c;
}

double perInterval(double amount, const QString& from, const QString& to) {
    const auto perMonth = [](const QString& interval) {
        const QString i = interval.toLower();
        if (i.startsWith("biweek")) return 26.0 / 12.0;
        if (i.startsWith("week")) return 52.0 / 12.0;
        if (i.startsWith("year") || i.startsWith("annual")) return 1.0 / 12.0;
        return 1.0;
    };
    return amount * perMonth(from) / perMonth(to);
}

QJsonArray split(const QList<Category>& categories, bool needs, double share) {
    QList<Category> group;
    for (const Category& c : categories)
        if (c.need == needs) group.append(c);
    QJsonArray out;
    for (const Category& c : group) {
        QJsonObject item;
        item.insert("category_title", c.title);
        item.insert("category_id", c.id);
        item.insert("amount", std::round(share / double(group.size())));
        item.insert("type", needs ? "Needs" : "Wants");
        item.insert("category_icon", "");
        out.append(item);
    }
    return out;
}

QJsonObject savingsItem(const QString& title, double amount) {
    QJsonObject item;
    item.insert("savings_title", title);
    item.insert("amount", std::round(amount));
    item.insert("type", "Savings");
    return item;
}

}  // namespace

QJsonObject reply(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ApiError::badRequest(QStringLiteral("the body must be a JSON object"));
    const QJsonObject request = doc.object();

    const double income = std::max(0.0, TransactionParser::parseAmount(request.value("income").toString()));
    const QString budgetInterval = request.value("budgetInterval").toString("monthly");
    const double budgetable = perInterval(income, request.value("incomeInterval").toString("monthly"), budgetInterval);

    QJsonArray entries = request.value("categoryList").toArray();
    if (request.value("categoryList").isString())
        entries = QJsonDocument::fromJson(request.value("categoryList").toString().toUtf8()).array();
    QList<Category> categories;
    for (const QJsonValue& entry : entries)
        if (const auto c = parseEntry(entry)) categories.append(*c);

    QJsonArray proposals = split(categories, true, budgetable * 0.5);
    for (const QJsonValue& want : split(categories, false, budgetable * 0.3)) proposals.append(want);
    const double savings = budgetable * 0.2;
    const QString currency = request.value("currency").toString();

    QJsonObject out;
    out.insert("message", QStringLiteral("From an income of %1 %2 per %3 budget: half for needs, 30% for wants "
                                         "and 20% (%4) set aside as savings.")
                              .arg(budgetable, 0, 'f', 0)
                              .arg(currency)
                              .arg(budgetInterval)
                              .arg(savings, 0, 'f', 0));
    out.insert("budget_category", proposals);
    QJsonArray savingsOut;
    savingsOut.append(savingsItem(QStringLiteral("Emergency fund"), savings * 0.5));
    savingsOut.append(savingsItem(QStringLiteral("Future goals"), savings * 0.5));
    out.insert("savings", savingsOut);
    return out;
}

}  // namespace BudgetProposal
