#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/build_settings/bank_data_settings.h"

// What the parser is handed besides the bank lines: the wallet's categories as
// "Title(id:N)" lines and the user's learned rules.
struct BankImportParserInputs {
    QStringList expenseCategories;
    QStringList incomeCategories;
    QStringList rules;
};

struct BankImportRequest {
    QString userId;
    qint64 walletId = 0;
    QString currency;  // the main currency's code
    QString dateText;  // "2025-03-07, Fri"
    BankDataSettings settings;
    QString backendUrl;
};

struct BankImportOutcome {
    enum class Kind {
        Imported,    // `count` rows written
        NothingNew,  // the bank had nothing newer than the mark
        BankFailed,  // a bank-data call was refused or did not answer; nothing changed
        ParserFailed,  // the parse worker refused; the mark stays
        NotLinked,   // the wallet has no bank-data link (any more)
        Stopped,     // a read or write of the app's data failed on the way
    };
    Kind kind = Kind::NothingNew;
    int count = 0;
    std::optional<QDateTime> lastSync;  // the new mark, when it moved
};

// The older direct import from the bank-data service into one wallet: every posting
// newer than the link's mark, read page by page, parsed by the worker into
// categorised transactions, each written once as an "import" row; then the mark moves.
// A failed query or write is thrown; what was already written is kept for the next run.
class BankDataImport {
public:
    static constexpr int kPageSize = 20;
    // A bound on the pages one run reads, so a service that never ends its list
    // cannot hold the import forever.
    static constexpr int kMaxPages = 100;

    // `inputs` may still be loading; it is awaited once the bank postings are in.
    static QCoro::Task<BankImportOutcome> run(BankImportRequest request, QCoro::Task<BankImportParserInputs> inputs);
};
