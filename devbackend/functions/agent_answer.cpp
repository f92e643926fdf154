/*
 * Answers a question by matching English keywords and category titles in the lowercased message
 * against sums from the database. The message first fixes a period, then one grouped query gives
 * the totals for it, limited by the caller's read rule and the requested wallets. The reply is the
 * first that fits: one category's spending, the income, or the overall totals. The keywords are
 * English, while the wording follows the language found for the request.
 */
#include "functions/agent_answer.h"

#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>

#include "functions/reply_language.h"

namespace {

struct Period {
    // Both ends are whole days and belong to the period.
    QDate from;
    QDate to;
    ReplyLanguage::Phrase label;
};

const ReplyLanguage::Phrase kToday{u"today", u"hoy", u"aujourd'hui", u"आज", u"hari ini", u"今日", u"오늘", u"hôm nay", u"今天", u"今天"};
const ReplyLanguage::Phrase kYesterday{u"yesterday", u"ayer", u"hier", u"कल", u"kemarin", u"昨日", u"어제", u"hôm qua", u"昨天", u"昨天"};
const ReplyLanguage::Phrase kThisWeek{u"this week", u"esta semana", u"cette semaine", u"इस सप्ताह", u"minggu ini", u"今週", u"이번 주", u"tuần này", u"本周", u"本週"};
const ReplyLanguage::Phrase kLastMonth{u"last month", u"el mes pasado", u"le mois dernier", u"पिछले महीने", u"bulan lalu", u"先月", u"지난달", u"tháng trước", u"上个月", u"上個月"};
const ReplyLanguage::Phrase kThisYear{u"this year", u"este año", u"cette année", u"इस साल", u"tahun ini", u"今年", u"올해", u"năm nay", u"今年", u"今年"};
const ReplyLanguage::Phrase kThisMonth{u"this month", u"este mes", u"ce mois-ci", u"इस महीने", u"bulan ini", u"今月", u"이번 달", u"tháng này", u"本月", u"本月"};

// %1 the amount, %2 the category, %3 the period.
const ReplyLanguage::Phrase kSpentOn{u"You spent %1 on %2 %3.", u"Gastaste %1 en %2 %3.", u"Tu as dépensé %1 en %2 %3.",
                                     u"आपने %3 %2 पर %1 खर्च किए।", u"Kamu menghabiskan %1 untuk %2 %3.",
                                     u"%3の%2の支出は%1です。", u"%3 %2에 %1를 썼어요.", u"Bạn đã chi %1 cho %2 %3.",
                                     u"你%3在%2上花了 %1。", u"你%3在%2上花了 %1。"};
// %1 the period, %2 the amount.
const ReplyLanguage::Phrase kIncome{u"Your income %1 is %2.", u"Tus ingresos de %1 son %2.", u"Tes revenus %1 sont de %2.",
                                    u"%1 आपकी आय %2 है।", u"Pemasukanmu %1 adalah %2.", u"%1の収入は%2です。",
                                    u"%1 수입은 %2예요.", u"Thu nhập %1 của bạn là %2.", u"你%1的收入是 %2。",
                                    u"你%1的收入是 %2。"};
// %1 spent, %2 the period, %3 the breakdown (with its leading blank) or nothing, %4 earned.
const ReplyLanguage::Phrase kTotals{u"You spent %1 %2%3, and earned %4.", u"Gastaste %1 %2%3 y ganaste %4.",
                                    u"Tu as dépensé %1 %2%3 et gagné %4.", u"आपने %2 %1 खर्च किए%3 और %4 कमाए।",
                                    u"Kamu menghabiskan %1 %2%3, dan mendapatkan %4.", u"%2は%1を使い%3、%4の収入がありました。",
                                    u"%2 %1를 썼고%3, %4를 벌었어요.", u"Bạn đã chi %1 %2%3 và kiếm được %4.",
                                    u"你%2花了 %1%3，收入 %4。", u"你%2花了 %1%3，收入 %4。"};

// Expects lowercased text. The first match wins, so a text with both "today" and "last month"
// means today; without a match the period is the current month so far.
Period periodIn(const QString& text, const QDate& today) {
    if (text.contains("today")) return {today, today, kToday};
    if (text.contains("yesterday")) return {today.addDays(-1), today.addDays(-1), kYesterday};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday: on a Wednesday, 1 - 3 goes back two days
    // to Monday.
    if (text.contains("this week")) return {today.addDays(1 - today.dayOfWeek()), today, kThisWeek};
    if (text.contains("last month")) {
        // Starting from the first of the month avoids uneven month lengths: any day in March gives
        // 1 February, and a month later less one day is the last of February.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return {first, first.addMonths(1).addDays(-1), kLastMonth};
    }
    if (text.contains("this year")) return {QDate(today.year(), 1, 1), today, kThisYear};
    return {QDate(today.year(), today.month(), 1), today, kThisMonth};
}

}  // namespace

QString AgentAnswer::answer(const QJsonObject& request) {
    const QString message = request.value("message").toString().toLower();
    // The first ten characters are the date part, so a full timestamp works as well; a missing or
    // unreadable date falls back to the server's.
    QDate today = QDate::fromString(request.value("date").toString().left(10), Qt::ISODate);
    if (!today.isValid()) today = QDate::currentDate();
    const Period period = periodIn(message, today);
    const QString language = ReplyLanguage::of(request, request.value("message").toString());
    const QString periodText = ReplyLanguage::pick(language, period.label);
    const QString currency = request.value("currency").toString();

    QStringList walletIds;
    // Ids pass through integers, so only numbers reach the SQL text they are joined into below.
    for (const QJsonValue& v : request.value("walletIds").toArray()) walletIds << QString::number(v.toInteger());
    // The single walletId counts only when the list is empty.
    if (walletIds.isEmpty() && request.value("walletId").toInteger() > 0)
        walletIds << QString::number(request.value("walletId").toInteger());

    // Totals per category type and title over the period, in the caller's wallets.
    QString where = QStringLiteral("i.date >= ? AND i.date <= ? AND i.id IN (SELECT id FROM input WHERE %1)")
                        .arg(rest_.access().rules("input").read);
    // The bounds are text: a bare date sorts before any timestamp of that day, and the end-of-day
    // suffix takes in the whole last day.
    std::vector<SqlValue> binds{period.from.toString(Qt::ISODate).toStdString(),
                                period.to.toString(Qt::ISODate).toStdString() + "T23:59:59.999+00:00"};
    // Without wallet ids there is no filter, and the sums cover every wallet the read rule lets
    // through.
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
        // COALESCE ends in a literal, so type and title are not NULL even for an entry without a
        // category.
        const QString type = QString::fromStdString(std::get<std::string>(r[0]));
        const QString title = QString::fromStdString(std::get<std::string>(r[1]));
        // SUM gives an integer for all-integer amounts, a real once one is real, and NULL when
        // every amount is NULL, which counts as 0.
        const double sum = std::holds_alternative<double>(r[2]) ? std::get<double>(r[2])
                           : std::holds_alternative<std::int64_t>(r[2]) ? static_cast<double>(std::get<std::int64_t>(r[2]))
                                                                        : 0.0;
        // Only "Income" counts as earned; any other type is spending. Titles that differ just in
        // case, such as Food and food, are added together under one key.
        if (type == "Income") earned += sum;
        else spent += sum, byCategory[title.toLower()] += sum;
    }
    // Two decimals, then the currency if given: 12.5 with USD becomes "12.50 USD".
    const auto money = [&](double v) { return QString::number(v, 'f', 2) + (currency.isEmpty() ? "" : ' ' + currency); };
    for (auto it = byCategory.begin(); it != byCategory.end(); ++it) {
        // Whole words only, so "car" is not found in "card"; escape() keeps punctuation in a title
        // literal. The map runs in key order, so a message naming both food and travel is answered
        // for food. Income titles are not in the map.
        if (QRegularExpression("\\b" + QRegularExpression::escape(it.key()) + "\\b").match(message).hasMatch())
            return ReplyLanguage::pick(language, kSpentOn).arg(money(it.value()), it.key(), periodText);
    }
    if (message.contains("earn") || message.contains("income"))
        return ReplyLanguage::pick(language, kIncome).arg(periodText, money(earned));
    QString parts;
    if (!byCategory.isEmpty()) {
        QStringList each;
        for (auto it = byCategory.begin(); it != byCategory.end(); ++it) each << it.key() + ' ' + money(it.value());
        parts = " (" + each.join(", ") + ')';
    }
    // A single arg() call fills all places at once, so a "%1" inside a category title is not taken
    // for a placeholder. parts stays empty when nothing was spent.
    return ReplyLanguage::pick(language, kTotals).arg(money(spent), periodText, parts, money(earned));
}
