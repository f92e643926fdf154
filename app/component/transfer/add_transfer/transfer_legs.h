#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "component/transfer/add_transfer/transfer_mode.h"

// The chosen challenge as the save needs it: the user's own savings row behind it.
struct TransferChallengeChoice {
    std::optional<qint64> savingsId;
    QString challengeId;
    std::optional<QDateTime> achieveDate;  // none: the challenge has no end
};

struct TransferLoanChoice {
    qint64 id = 0;
    QString direction;  // "lent" or "borrowed"
};

// Everything one save of the move-money sheet writes from, read off the sheet.
struct TransferSaveInput {
    TransferMode mode = TransferMode::transfer;
    QString item;  // as typed
    QString note;  // trimmed; empty is not written
    QString date;  // serialised
    double sent = 0;
    double received = 0;  // equals sent unless cross
    bool cross = false;
    QString fromCode;  // the paying wallet's currency, as the wallet holds it
    QString toCode;    // the receiving wallet's
    std::optional<qint64> from;
    std::optional<qint64> to;
    QList<qint64> walletIds;  // the wallets the sheet was given
    std::optional<qint64> savingsId;
    std::optional<qint64> debtId;
    std::optional<TransferChallengeChoice> challenge;
    std::optional<TransferLoanChoice> loan;
    // The chosen goal's currency ("" when unknown) and the rate from the paying
    // wallet's currency to it (none without one).
    QString goalCode;
    std::optional<double> goalRate;
    // The labels stored on a goal payment's wallet leg, in the current language.
    QString messageIn;
    QString messageOut;
};

// A notice that refuses a save before anything is written.
struct TransferNotice {
    QString title;
    QString message;
};

// The rows of one shape: the first row, and the partner written with
// linking_transfer_id = the first row's id (then linked back). A loan repayment has
// no partner.
struct TransferShape {
    QJsonObject first;
    std::optional<QJsonObject> second;
    QString source;  // the analytics source of the inserts
};

// Why the save must not write, checked in the mode's order; none: write.
std::optional<TransferNotice> transferRefusal(const TransferSaveInput& input, const QDateTime& now);
// Whether the goal record is kept in another currency than the paying wallet's.
bool goalNeedsConversion(const TransferSaveInput& input);
TransferShape buildTransferShape(const TransferSaveInput& input);
// The messages stored on a goal payment's wallet leg, by mode.
void fillGoalMessages(TransferSaveInput& input);
