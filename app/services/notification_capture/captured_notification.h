#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <optional>

// Where the parse of a captured notification stands.
enum class CaptureParseState {
    pending,         // not read by the parser yet
    parsed,          // a transaction was found in it
    notTransaction,  // the parser found no transaction in it
    failed,          // the parser could not be asked or gave no usable answer
};
// "CaptureParseState." and the member's name.
QString captureParseStateText(CaptureParseState state);

// One payment notification read from another app, waiting for the user.
struct CapturedNotification {
    QString key;
    QString package;
    QString title;
    QString text;
    CaptureParseState parseState = CaptureParseState::pending;
    // What the parser made of it, once parsed: item, amount, type, date, category_id, ...
    QJsonObject transaction;
    // The waiting row of the connected wallet's inbox the parser filed it under.
    std::optional<qint64> inboxId;
};

// What the parser needs to know about the connected wallet.
struct CaptureParseContext {
    qint64 walletId = 0;
    QString currency;
    // The wallet's categories as the chat's parser takes them ({id, name, ...} each).
    QVariantList categoryListExpense;
    QVariantList categoryListIncome;
};
