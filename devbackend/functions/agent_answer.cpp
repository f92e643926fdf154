#include "functions/agent_answer.h"

#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>

namespace {

struct Period {
    QDate from;
    QDate to;
    QString label;
};

Period periodIn(const QString& text, const QDate& today) {
    if (text.contains("today")) return {today, today, "today"};
    if (text.contains("yesterday")) return {today.addDays(-1), today.addDays(-1), "yesterday"};
    if (text.contains("this week")) return {today.addDays(1 - today.dayOfWeek()), today, "this week"};
    if (text.contains("last month")) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return {first, first.addMonths(1).addDays(-1), "last month"};
    }
    if (text.contains("this year")) return {QDate(today.year(), 1, 1), today, "this year"};
    return {QDate(today.year(), today.month(), 1), today, "this month"};
}

}  // namespace

QString AgentAnswer::answer(const QJsonObject& request) {
    const QString message = request.value("message").toString().toLower();
    QDate today = QDate::fromString(request.value("date").toString().left(10), Qt::ISODate);
    if (!today.isValid()) today = QDate::currentDate();
    const Period period = periodIn(message, today);
    const QString currency = request.value("currency").toString();

    QStringList walletIds;
    for (const QJsonValue& v : request.value("walletIds").toArray()) walletIds << QString::number(v.toInteger());
    if (walletIds.isEmpty() && request.value("walletId").toInteger() > 0)
        walletIds << QString::number(request.value("walletId").toInteger());

    // Totals per category type and title over the period, in the caller's wallets.
    QString where = QStringLiteral("i.date >= ? AND i.date <= ? AND i.id IN (SELECT id FROM input WHERE %1)")
                        .arg(rest_.access().rules("input").read);
    std::vector<SqlValue> binds{period.from.toString(Qt::ISODate).toStdString(),
                                period.to.toString(Qt::ISODate).toStdString() + "T23:59:59.999+00:00"};
    if (!walletIds.isEmpty()) where += " AND i.wallet_id IN (" + walletIds.join(',') + ')';
    const auto rows = rest_.database().connection().query(
        ("SELECT COALESCE(c.type, i.type, 'Expense'), COALESCE(c.title, 'Uncategorised'), SUM(i.amount) "
         "FROM input i LEFT JOIN category c ON c.id = i.category_id WHERE " + where +
         " GROUP BY 1, 2 ORDER BY 3 DESC")
            .toStdString(),
        binds);
    double spent = 0, earned = 0;
    QMap<QString, double> byCategory;
    for (const auto& r : rows) {
        const QString type = QString::fromStdString(std::get<std::string>(r[0]));
        const QString title = QString::fromStdString(std::get<std::string>(r[1]));
        const double sum = std::holds_alternative<double>(r[2]) ? std::get<double>(r[2])
                           : std::holds_alternative<std::int64_t>(r[2]) ? static_cast<double>(std::get<std::int64_t>(r[2]))
                                                                        : 0.0;
        if (type == "Income") earned += sum;
        else spent += sum, byCategory[title.toLower()] += sum;
    }
    const auto money = [&](double v) { return QString::number(v, 'f', 2) + (currency.isEmpty() ? "" : ' ' + currency); };
    for (auto it = byCategory.begin(); it != byCategory.end(); ++it) {
        if (QRegularExpression("\\b" + QRegularExpression::escape(it.key()) + "\\b").match(message).hasMatch())
            return QStringLiteral("You spent %1 on %2 %3.").arg(money(it.value()), it.key(), period.label);
    }
    if (message.contains("earn") || message.contains("income"))
        return QStringLiteral("Your income %1 is %2.").arg(period.label, money(earned));
    QString text = QStringLiteral("You spent %1 %2").arg(money(spent), period.label);
    if (!byCategory.isEmpty()) {
        QStringList parts;
        for (auto it = byCategory.begin(); it != byCategory.end(); ++it) parts << it.key() + ' ' + money(it.value());
        text += " (" + parts.join(", ") + ')';
    }
    return text + QStringLiteral(", and earned %1.").arg(money(earned));
}
