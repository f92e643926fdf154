#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

// The deterministic stand-in for the chat parser: reads amounts, items, income or
// expense, dates and categories out of a message by rules, and answers in the reply
// form the chat acts on (intent, message, transactions, edit_transaction_id, ...).
class TransactionParser {
public:
    // Converts between currencies by these rates per US dollar (the backend's table).
    explicit TransactionParser(QHash<QString, double> ratesPerUsd) : rates_(std::move(ratesPerUsd)) {}

    struct Category {
        QString title;
        qint64 id = 0;
        QString type;  // "Expense" or "Income"
        struct Sub { QString title; qint64 id = 0; };
        std::vector<Sub> subcategories;
    };

    // The request body the app sends to "add-transaction-current-v2".
    QJsonObject reply(const QJsonObject& request) const;

    // "Food(id:12)(subcategory:Lunch (id:40), Coffee (id:41))"
    static std::vector<Category> parseCategoryLines(const QJsonValue& lines, const QString& type);
    // Where an item goes among the categories (of one type): the user's rules ("<item>
    // should be <category>", a JSON list or its text), then subcategory and category
    // titles, the keyword groups, an "Other" category, else the Uncategorised one.
    // Category id 0: there is no category at all.
    struct Filing {
        qint64 categoryId = 0;
        qint64 subcategoryId = 0;
    };
    static Filing fileItem(const QString& item, const std::vector<Category>& categories, const QJsonValue& rules);
    // "1,200.50" -> 1200.5, "4,50" -> 4.5, "12" -> 12; negative when it is no number.
    // With decimalComma (a language that writes "4,50") a lone comma is always the
    // decimal point: "1,234" -> 1.234, while "1.234" -> 1234.
    static double parseAmount(const QString& text, bool decimalComma = false);

private:
    QHash<QString, double> rates_;
};
