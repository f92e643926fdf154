/*
 * Finds the bank lines in the request's content and asks the chat parser about each description to
 * get a category. Amount, type and date are taken from the bank line itself, not from the parser's
 * answer. Text that does not fit the line pattern is passed over.
 */
#include "functions/parse_worker.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>

namespace {

// The import sends "Title(id:N)" lines; the chat parser reads them with their (here
// empty) subcategory part.
QJsonArray asParserLines(const QJsonValue& lines) {
    QJsonArray out;
    for (const QJsonValue& v : lines.toArray()) {
        const QString line = v.toString();
        out.append(line.contains(QLatin1String("(subcategory:")) ? line : line + QStringLiteral("(subcategory:)"));
    }
    return out;
}

// The parser judges income by words, the bank line by its type. For "Salary advance" on an Expense
// line the parser picks from the income list; that id is not in the expense list, so the result is
// 0, no category.
qint64 categoryOfType(const QJsonObject& ask, const QJsonObject& parsed, const QString& type) {
    const qint64 id = parsed.value("category_id").toInteger();
    const QString list = type == QLatin1String("Income") ? QStringLiteral("categoryListIncome")
                                                          : QStringLiteral("categoryListExpense");
    for (const TransactionParser::Category& c : TransactionParser::parseCategoryLines(ask.value(list), type))
        if (c.id == id) return id;
    return 0;
}

}  // namespace

QJsonObject ParseWorker::reply(const QJsonObject& request) const {
    static const QRegularExpression line(QStringLiteral(
        R"(\(description: (.*?), amount: (-?[0-9.eE+-]+), currency: ([A-Za-z]*), date: ([^,]*), type: (Expense|Income)\))"));
    QJsonObject ask = request;
    // Each bank line stands alone: with history, a word like "change" in a description would be
    // read as an edit of an older entry.
    ask.remove("chatHistory");
    for (const char* list : {"categoryListExpense", "categoryListIncome"}) ask.insert(list, asParserLines(request.value(list)));
    QJsonArray transactions;
    auto it = line.globalMatch(request.value("content").toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString description = m.captured(1).trimmed();
        // The type already tells the direction, so "-12.5" becomes 12.5.
        const double amount = std::fabs(m.captured(2).toDouble());
        const QString type = m.captured(5);
        // The parser picks the category from the description as if the user typed it.
        ask.insert("content", description + QStringLiteral(" ") + QString::number(amount));
        const QJsonArray parsed = parser_.reply(ask).value("transactions").toArray();
        // The parser answers no transaction when it takes the description for something else, such
        // as a transfer. The bank line is still answered then, with category 0.
        const QJsonObject first = parsed.isEmpty() ? QJsonObject() : parsed.first().toObject();
        transactions.append(QJsonObject{{"item", description.isEmpty() ? QStringLiteral("Bank transaction") : description},
                                        {"amount", amount},
                                        {"type", type},
                                        {"date", m.captured(4).left(10)},
                                        {"category_id", categoryOfType(ask, first, type)}});
    }
    return QJsonObject{{"transactions", transactions}};
}
