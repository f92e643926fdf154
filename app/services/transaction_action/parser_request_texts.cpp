/*
 * Turns categories, subcategories and chat rows already in memory into the text and JSON a parse
 * request carries; it runs no query and keeps no state. Subcategories are grouped by category id
 * first, and each category then picks up its group while its line is built. The chat part walks
 * the newest rows in list order and gives zero, one or two entries per row: the message, and a
 * marker for a logged transaction.
 */
#include "services/transaction_action/parser_request_texts.h"

#include <QJsonObject>
#include <QLocale>

namespace ParserRequestTexts {

QString combineText(const QStringList& titles, const QList<qint64>& ids) {
    if (titles.size() != ids.size()) return {};
    QStringList parts;
    for (qsizetype i = 0; i < titles.size(); ++i)
        parts << titles[i] + QStringLiteral(" (id:") + QString::number(ids[i]) + QLatin1Char(')');
    return parts.join(QStringLiteral(", "));
}

QString categoryLine(const QString& title, qint64 id, const QList<SubcategoryRow>& subcategoriesOfCategory) {
    QStringList titles;
    QList<qint64> ids;
    for (const SubcategoryRow& sub : subcategoriesOfCategory) {
        const auto subTitle = sub.data().value(QStringLiteral("title"));
        if (subTitle.isString()) titles << subTitle.toString();
        ids << sub.id();
    }
    return title + QStringLiteral("(id:") + QString::number(id) + QStringLiteral(")(subcategory:") +
           combineText(titles, ids) + QLatin1Char(')');
}

QHash<qint64, QList<SubcategoryRow>> groupByCategory(const QList<SubcategoryRow>& subcategories) {
    QHash<qint64, QList<SubcategoryRow>> grouped;
    for (const SubcategoryRow& sub : subcategories) {
        const QJsonValue categoryId = sub.data().value(QStringLiteral("category_id"));
        // Without this check toInteger() would turn a null or missing value into 0 and gather
        // those rows under a category id 0.
        if (categoryId.isNull() || categoryId.isUndefined()) continue;
        grouped[categoryId.toInteger()].append(sub);
    }
    return grouped;
}

QStringList parserCategoryList(const QList<CategoryDataStruct>& categories, const QList<SubcategoryRow>& subcategories) {
    const auto grouped = groupByCategory(subcategories);
    QStringList lines;
    for (const CategoryDataStruct& c : categories) {
        const qint64 id = c.id();
        // value() gives an empty list for a category without subcategories, so it still gets its
        // line, ending in "(subcategory:)".
        lines << categoryLine(c.title(), id, grouped.value(id));
    }
    return lines;
}

QString historyAmountText(double amount) {
    QString text = QString::number(amount, 'g', QLocale::FloatingPointShortest);
    // 12 prints as "12" and becomes "12.0", while 12.5 already has its point. Text with an
    // exponent, inf or nan is left alone, since a suffix there would not make a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf")) &&
        !text.contains(QLatin1String("nan")))
        text += QStringLiteral(".0");
    return text;
}

namespace {

QJsonObject entry(const QString& role, const QString& content) {
    QJsonObject o;
    o.insert(QStringLiteral("role"), role);
    o.insert(QStringLiteral("content"), content);
    return o;
}

}  // namespace

QJsonArray listOfSupabaseChatToJSON(const QList<ChatHistoryWithInputViewRow>& rows) {
    constexpr qsizetype kKept = 10;
    // With 14 rows first is 4, so rows 4 to 13 are kept; with ten or fewer the walk starts at 0.
    // The limit counts rows, not entries, so ten rows can give up to 20 entries.
    const qsizetype first = rows.size() > kKept ? rows.size() - kKept : 0;
    QJsonArray out;
    for (qsizetype i = first; i < rows.size(); ++i) {
        const QJsonObject& d = rows[i].data();
        // The exclusion drops only the message text; the marker below is decided on its own. A
        // missing flag reads as false, so the message is kept.
        if (!d.value(QStringLiteral("excluded_from_ai_context")).toBool())
            out.append(entry(d.value(QStringLiteral("role")).toString(QStringLiteral("unknown")),
                             d.value(QStringLiteral("message")).toString().trimmed()));
        // updateChatHistory stores an edit with is_transaction false and is_edited true, so
        // testing the first flag alone would lose the marker of an edited entry.
        const bool logged = d.value(QStringLiteral("is_transaction")).toBool() || d.value(QStringLiteral("is_edited")).toBool();
        const QJsonValue transactionId = d.value(QStringLiteral("transaction_id"));
        if (!logged || transactionId.isNull() || transactionId.isUndefined()) continue;
        QStringList parts{QStringLiteral("transaction_id: ") + QString::number(transactionId.toInteger())};
        const QString item = d.value(QStringLiteral("item")).toString();
        if (!item.isEmpty()) parts << QStringLiteral("item: ") + item;
        const QJsonValue amount = d.value(QStringLiteral("amount"));
        if (amount.isDouble()) parts << QStringLiteral("amount: ") + historyAmountText(amount.toDouble());
        // Unlike item and amount, the note is written even when empty; the marker then ends in
        // "note: ".
        parts << QStringLiteral("note: ") + d.value(QStringLiteral("note")).toString();
        out.append(entry(QStringLiteral("assistant"),
                         QStringLiteral("[Already logged — do not re-add] ") + parts.join(QStringLiteral(", "))));
    }
    return out;
}

}  // namespace ParserRequestTexts
