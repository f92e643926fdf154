#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "repositories/input_row_change.h"

// What a save of the edit-transfer page writes from, read off the page.
struct EditTransferSaveInput {
    qint64 legId = 0;
    std::optional<qint64> linkingId;  // the other leg
    bool isInLeg = false;             // the page edits the incoming leg
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;
    QString item;  // as typed
    QString note;  // trimmed; empty is written as null
    QString date;  // serialised
    double amount = 0;                   // the edited leg's new amount
    std::optional<double> linkedAmount;  // the other leg's amount as stored
    bool cross = false;
    std::optional<double> rate;  // the edited leg's currency -> the other leg's
    QString linkedCurrency;      // the other leg's currency, upper case
    QString sourceCode;          // the paying wallet's currency, upper case ("" when unknown)
    QString destinationCode;
    bool updateBoth = false;  // the user asked for the other leg's amount to follow
};

// The writes of one save, one per leg, each with every column that leg gets, all worked
// out before anything is written: the edited leg; the other leg's wallets and date, with
// "Update both" its amount, item and note; and both legs' conversion columns, so that
// between currencies each leg's amount is its original_amount times its exchange_rate.
// No leg's columns depend on another write, whatever order the writes finish in.
QList<InputRowChange> editTransferSavePlan(const EditTransferSaveInput& input);
