/*
 * Builds the UTF-8 what() text once, at construction; toString() reads message_, so message_ must
 * stay declared before what_.
 */
#include "services/bank_sync/bank_sync_exception.h"

BankSyncException::BankSyncException(QString message, std::optional<int> status, std::optional<QString> linkedWalletName)
    : message_(std::move(message)), status_(status), linkedWalletName_(std::move(linkedWalletName)),
      what_(toString().toUtf8()) {}

QString BankSyncException::toString() const { return QStringLiteral("BankSyncException(") + message_ + QLatin1Char(')'); }
