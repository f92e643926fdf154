/*
 * Holds the state of the sheet in which the user picks a bank account and whether to import its
 * history. The view reads its texts and rows as variants and reports choices back; confirm()
 * finishes the dialog with a map of the account number and the history flag. choiceFrom() reads
 * that map on the caller's side, so both must use the same two keys.
 */
#include "component/bank/wallet_bank_connect/bank_account_picker_state.h"

#include "kivo/presenter/view_dialog_request.h"
#include "l10n/app_strings.h"
#include "l10n/bank_connect_strings.h"

BankAccountPickerState::BankAccountPickerState(QList<BankAccountOption> accounts, std::optional<QString> walletName,
                                               QObject* parent)
    : QObject(parent),
      options_(std::move(accounts)),
      explanation_(BankConnectStrings::pickerExplanation(walletName.value_or(BankConnectStrings::thisWallet()))) {
    // The first account is chosen from the start, so the user can confirm at once. If it has no
    // number the choice stays empty, and confirm() waits for another.
    if (!options_.isEmpty()) chosenNumber_ = options_.first().accountNumber.value_or(QString());
}

QVariantMap BankAccountPickerState::texts() const {
    return {{QStringLiteral("title"), BankConnectStrings::pickerTitle()},
            {QStringLiteral("historyHeading"), BankConnectStrings::historyHeading()},
            {QStringLiteral("lastThreeMonths"), BankConnectStrings::lastThreeMonths()},
            {QStringLiteral("lastThreeMonthsDetail"), BankConnectStrings::lastThreeMonthsDetail()},
            {QStringLiteral("startFromToday"), BankConnectStrings::startFromToday()},
            {QStringLiteral("startFromTodayDetail"), BankConnectStrings::startFromTodayDetail()},
            {QStringLiteral("cancel"), AppStrings::cancel()},
            {QStringLiteral("continue"), AppStrings::continueAction()}};
}

QVariantList BankAccountPickerState::accounts() const {
    QVariantList rows;
    // A missing number or name becomes an empty text, so each row has all three keys for the view.
    for (const BankAccountOption& option : options_)
        rows.append(QVariantMap{{QStringLiteral("number"), option.accountNumber.value_or(QString())},
                                {QStringLiteral("title"), option.masked()},
                                {QStringLiteral("subtitle"), option.accountName.value_or(QString())}});
    return rows;
}

void BankAccountPickerState::choose(const QString& accountNumber) {
    chosenNumber_ = accountNumber;
    emit choiceChanged();
}

void BankAccountPickerState::setImportHistory(bool on) {
    importHistory_ = on;
    emit choiceChanged();
}

void BankAccountPickerState::confirm() {
    // An empty number could not be matched to an account afterwards, so the dialog stays open.
    if (chosenNumber_.isEmpty()) return;
    ViewDialogRequest::finishFor(this, QVariantMap{{QStringLiteral("number"), chosenNumber_},
                                                   {QStringLiteral("importHistory"), importHistory_}});
}

// Turns the dialog's result back into one of the offered accounts, which must be the list the
// picker was given. A dismissed dialog and a number not in the list both give none.
std::optional<BankAccountPickerState::Choice> BankAccountPickerState::choiceFrom(const QList<BankAccountOption>& accounts,
                                                                                 const QVariant& result) {
    if (!result.isValid()) return std::nullopt;
    const QVariantMap picked = result.toMap();
    const QString number = picked.value(QStringLiteral("number")).toString();
    for (const BankAccountOption& account : accounts)
        if (account.accountNumber == number) return Choice{account, picked.value(QStringLiteral("importHistory")).toBool()};
    return std::nullopt;
}
