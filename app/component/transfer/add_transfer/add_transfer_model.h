#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/wallet_data_struct.h"
#include "backend/supabase/database/tables/input.h"
#include "component/transfer/add_transfer/transfer_amounts.h"
#include "component/transfer/add_transfer/transfer_legs.h"
#include "component/transfer/add_transfer/transfer_mode.h"

// One side of a saved transfer as the opener hears of it: the wallet and the row in it.
struct TransferredLeg {
    qint64 walletId = 0;
    qint64 rowId = 0;
};

// What an opener hands the move-money sheet; every part is optional.
struct AddTransferParams {
    QList<WalletDataStruct> wallets;
    QString initialMode;  // empty: "Transfer"
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;
    std::optional<QString> presetItem;
    // Awaited after a save with the id of the row written into the paying wallet.
    std::function<QCoro::Task<void>(qint64)> onCreated;
    // Awaited after a saved "Transfer": (paying wallet, outgoing leg), (receiving wallet, incoming leg).
    std::function<QCoro::Task<void>(TransferredLeg, TransferredLeg)> onTransferred;
};

// The move-money sheet's state: five modes, the paying and receiving wallets from the
// wallets it was given, the goal chosen from the backend's lists, the amounts (two
// of them between wallets of different currencies), and the save that writes the
// mode's rows whole and then tells the opener. AddTransferWidget.qml draws it.
class AddTransferModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // For views that build the sheet themselves: the wallets as maps {id, name, currency, sequence}.
    Q_PROPERTY(QVariantList wallets READ walletMaps WRITE setWalletMaps NOTIFY walletsChanged)
    Q_PROPERTY(QString initialMode MEMBER initialMode_ NOTIFY presetsChanged)
    Q_PROPERTY(QVariant presetSourceWalletId READ presetSource WRITE setPresetSource NOTIFY presetsChanged)
    Q_PROPERTY(QVariant presetDestinationWalletId READ presetDestination WRITE setPresetDestination NOTIFY presetsChanged)
    Q_PROPERTY(QVariant presetItem READ presetItem WRITE setPresetItem NOTIFY presetsChanged)

    // mode
    Q_PROPERTY(QString transferMode READ transferMode NOTIFY modeChanged)
    Q_PROPERTY(QVariantList modeTiles READ modeTiles NOTIFY modeChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY modeChanged)
    Q_PROPERTY(QString firstHeading READ firstHeading NOTIFY modeChanged)
    Q_PROPERTY(QString secondHeading READ secondHeading NOTIFY modeChanged)
    // wallets and goals
    Q_PROPERTY(QVariant sourceWalletId READ sourceWalletIdValue NOTIFY selectionChanged)
    Q_PROPERTY(QVariant destinationWalletId READ destinationWalletIdValue NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList sourceChips READ sourceChips NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList destinationChips READ destinationChips NOTIFY selectionChanged)
    // "loading" (no rows yet), "empty" or "list"
    Q_PROPERTY(QString goalListState READ goalListState NOTIFY goalsChanged)
    Q_PROPERTY(QVariantList goalChips READ goalChips NOTIFY goalsChanged)
    Q_PROPERTY(QVariantMap emptyListFlags READ emptyListFlags NOTIFY modeChanged)
    // amounts
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountsChanged)
    Q_PROPERTY(QString amountPrefix READ amountPrefix NOTIFY amountsChanged)
    Q_PROPERTY(bool crossCurrency READ crossCurrency NOTIFY amountsChanged)
    Q_PROPERTY(QString receivedValue READ receivedValue NOTIFY amountsChanged)
    Q_PROPERTY(QString receivedLabel READ receivedLabel NOTIFY amountsChanged)
    Q_PROPERTY(QString receivedPrefix READ receivedPrefix NOTIFY amountsChanged)
    Q_PROPERTY(QString rateLine READ rateLine NOTIFY amountsChanged)
    Q_PROPERTY(bool showUseMarketRate READ showUseMarketRate NOTIFY amountsChanged)
    // fields
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString receivedError READ receivedError NOTIFY errorsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY dateChanged)
    // lifecycle
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)
    // A create page is open over the sheet: the sheet steps aside until it closes.
    Q_PROPERTY(bool away READ away NOTIFY awayChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)

public:
    explicit AddTransferModel(QObject* parent = nullptr);
    AddTransferModel(AddTransferParams params, QObject* parent);
    ~AddTransferModel() override;

    QVariantList walletMaps() const;
    void setWalletMaps(const QVariantList& wallets);
    QVariant presetSource() const;
    void setPresetSource(const QVariant& id);
    QVariant presetDestination() const;
    void setPresetDestination(const QVariant& id);
    QVariant presetItem() const;
    void setPresetItem(const QVariant& item);

    QString transferMode() const { return transferMode_; }
    QVariantList modeTiles() const;
    QString subtitle() const;
    QString firstHeading() const;
    QString secondHeading() const;

    std::optional<qint64> sourceWalletId() const { return sourceWalletId_; }
    std::optional<qint64> destinationWalletId() const { return destinationWalletId_; }
    QVariant sourceWalletIdValue() const;
    QVariant destinationWalletIdValue() const;
    QVariantList sourceChips() const { return walletChips(sourceWalletId_); }
    QVariantList destinationChips() const { return walletChips(destinationWalletId_); }
    QString goalListState() const;
    QVariantList goalChips() const;
    QVariantMap emptyListFlags() const;

    QString amountText() const { return amountText_; }
    QString amountPrefix() const;
    bool crossCurrency() const { return _isCrossCurrencyTransfer(); }
    QString receivedValue() const { return amounts().receivedValue(); }
    QString receivedLabel() const;
    QString receivedPrefix() const { return _walletCurrency(destinationWalletId_); }
    QString rateLine() const { return amounts().rateLine(); }
    bool showUseMarketRate() const { return amounts().showUseMarketRate(); }

    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString noteText() const { return noteText_; }
    void setNoteText(const QString& text);
    QString itemError() const { return itemError_; }
    QString amountError() const { return amountError_; }
    QString receivedError() const { return receivedError_; }
    QString dateText() const;
    QDateTime pickerDate() const;
    std::optional<QDateTime> selectedDate() const { return selectedDate_; }

    bool saving() const { return saving_; }
    bool isClosed() const { return closed_; }
    bool away() const { return away_; }
    QVariantMap texts() const;

    // The rows the last save wrote.
    std::optional<InputRow> transferOutRow, transferInRow, savingsRecordRow, savingsWalletRow, challengeRecordRow,
        challengeWalletRow, debtRecordRow, debtWalletRow, loanPaymentRow;

    // After the first frame: today's moment, the preset wallets, item and mode.
    Q_INVOKABLE void start();
    Q_INVOKABLE void selectMode(const QString& mode);
    Q_INVOKABLE void tapSourceWallet(qint64 walletId);
    Q_INVOKABLE void tapDestinationWallet(qint64 walletId);
    Q_INVOKABLE void chooseGoal(int index);
    // The Amount field's plain number, as the user types.
    Q_INVOKABLE void amountTyped(const QString& plain);
    // The received field's plain number, as the user types.
    Q_INVOKABLE void _onReceivedChanged(const QString& plain);
    Q_INVOKABLE void useMarketRate();
    // The date picker closed: the picked day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    // "Add new" is about to open a create page: the sheet steps aside until the page
    // closes, then asks its list again.
    Q_INVOKABLE void createPageOpening();
    // The Save button; ends when the save has ended, written or refused.
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<bool> runSave();
    // The sheet was dismissed: nothing is written, no callback runs.
    Q_INVOKABLE void dismiss();

    // What the amounts are worked out from: whether the two wallets differ in currency,
    // a wallet's currency, the market rate between them and the amount sent.
    bool _isCrossCurrencyTransfer() const;
    QString _walletCurrency(std::optional<qint64> walletId) const;
    std::optional<double> _marketRate() const;
    double sentAmount() const;

signals:
    void walletsChanged();
    void presetsChanged();
    void modeChanged();
    void selectionChanged();
    void goalsChanged();
    void amountsChanged();
    void fieldsChanged();
    void errorsChanged();
    void dateChanged();
    void savingChanged();
    void awayChanged();
    void textsChanged();
    // The sheet closed: saved or dismissed.
    void finished();

private:
    struct GoalList {
        QList<QJsonObject> rows;
        bool arrived = false;
        int generation = 0;
    };

    QVariantList walletChips(std::optional<qint64> selected) const;
    TransferAmounts amounts() const;
    const GoalList* currentGoals() const;
    void loadGoals();
    QCoro::Task<void> runLoadGoals(QString mode, int generation);
    bool goalChosen(const QJsonObject& row) const;
    bool validate();
    TransferSaveInput saveInput() const;
    void keepRows(TransferMode mode, const InputRow& first, const std::optional<InputRow>& second);
    QCoro::Task<void> tellOpener(TransferMode mode, InputRow first, std::optional<InputRow> second);
    void close();
    void watchRouterForReturn();

    AddTransferParams params_;
    QString initialMode_;
    QString transferMode_ = QStringLiteral("Transfer");
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> datePicked_;
    std::optional<qint64> sourceWalletId_;
    std::optional<qint64> destinationWalletId_;
    QString receivedAmountText_;
    bool receivedEdited_ = false;
    bool amountEdited_ = false;
    QString amountText_;
    std::optional<qint64> selectedSavingsId_;
    std::optional<qint64> selectedDebtId_;
    std::optional<QJsonObject> selectedChallenge_;
    std::optional<QJsonObject> selectedLoan_;
    QString itemText_;
    QString noteText_;
    QString itemError_;
    QString amountError_;
    QString receivedError_;
    bool saving_ = false;
    bool closed_ = false;
    bool away_ = false;
    int routerDepthBeforeCreate_ = 0;
    bool createPageShown_ = false;
    QMetaObject::Connection routerWatch_;
    QHash<QString, GoalList> goals_;
};
