#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"

// The title and body of the notification that tells what a quick add logged, in the
// context's money format and the language of the texts.
struct QuickAddOutcomeText {
    struct Format {
        QString currencySymbol;
        bool dotSeparator = false;
        bool currencyAfter = false;
        // Subcategory id -> title.
        QHash<qint64, QString> subcategoryTitles;
    };

    QString title;
    QString body;

    // One transaction: "Logged: <item>" over "amount · category · date"; several: a
    // count over one line per transaction. A date of today is left out, yesterday's is
    // "Yesterday" (calendar days), any other shows as received.
    static QuickAddOutcomeText of(const QList<TransactionDataApiResponseStruct>& transactions, const Format& format,
                                  const QString& languageCode, const QDate& today);
};
