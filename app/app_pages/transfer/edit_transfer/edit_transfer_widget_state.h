#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "app_pages/transfer/edit_transfer/edit_transfer_save_plan.h"
#include "backend/supabase/database/tables/input_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/currency/currency_conversion_line/rate_source.h"

// The edit page of a transfer, opened with either leg: item, amount, date, note and
// both wallets; between currencies the amount converted into the other leg's
// currency with a rate the user may change. Save writes both legs; "Update both"
// (asked before any write) lets the other leg's amount, item and note follow.
class EditTransferWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Route parameters, as column maps.
    Q_PROPERTY(QVariantMap currentTransfer READ currentTransfer WRITE setCurrentTransfer NOTIFY transferChanged)
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY walletsChanged)

    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY transferChanged)
    Q_PROPERTY(QString amountSymbol READ amountSymbol NOTIFY walletsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QDateTime pickerDate READ pickerDate NOTIFY dateChanged)
    Q_PROPERTY(QVariantList sourceChips READ sourceChips NOTIFY walletsChanged)
    Q_PROPERTY(QVariantList destinationChips READ destinationChips NOTIFY walletsChanged)
    Q_PROPERTY(bool crossCurrency READ crossCurrency NOTIFY rateChanged)
    Q_PROPERTY(QString convertedText READ convertedText NOTIFY rateChanged)
    Q_PROPERTY(QString rateDescription READ rateDescription NOTIFY rateChanged)
    Q_PROPERTY(QString changeRateText READ changeRateText NOTIFY rateChanged)
    Q_PROPERTY(QVariantMap rateSheetInput READ rateSheetInput NOTIFY rateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit EditTransferWidgetState(QObject* parent = nullptr);

    QVariantMap currentTransfer() const { return leg_.data().toVariantMap(); }
    void setCurrentTransfer(const QVariantMap& row);
    QVariantList availableWallet() const;
    void setAvailableWallet(const QVariantList& wallets);

    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString noteText() const { return noteText_; }
    void setNoteText(const QString& text);
    QString itemError() const { return itemError_; }
    QString amountError() const { return amountError_; }
    QString amountFieldValue() const;
    QString amountSymbol() const;
    QString dateText() const;
    QDateTime pickerDate() const;
    QVariantList sourceChips() const { return walletChips(sourceWalletId_); }
    QVariantList destinationChips() const { return walletChips(destinationWalletId_); }
    bool crossCurrency() const { return _crossCurrency(); }
    QString convertedText() const;
    QString rateDescription() const;
    QString changeRateText() const;
    QVariantMap rateSheetInput() const;
    bool saving() const { return saving_; }

    std::optional<qint64> sourceWalletId() const { return sourceWalletId_; }
    std::optional<qint64> destinationWalletId() const { return destinationWalletId_; }
    std::optional<double> customRate() const { return customRate_; }
    std::optional<double> linkedAmount() const { return linkedAmount_; }

    // After the first frame: the leg's date and wallets, the amount, and (not awaited)
    // the leg read again by id and the other leg looked up.
    Q_INVOKABLE void start();
    QCoro::Task<void> _loadLinkedLeg();
    Q_INVOKABLE void tapSourceWallet(qint64 walletId);
    Q_INVOKABLE void tapDestinationWallet(qint64 walletId);
    // The Amount field's plain text after each change: the conversion follows.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    // The rate sheet's result; nothing happens when it was dismissed.
    Q_INVOKABLE void rateChosen(const QVariant& rate, bool useMarket);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    QCoro::Task<bool> runSave();
    // The close button, or the delete dialog after a deletion.
    Q_INVOKABLE void close();

    bool _isInLeg() const;
    bool _crossCurrency() const;
    std::optional<double> _activeRate() const;

signals:
    void transferChanged();
    void walletsChanged();
    void fieldsChanged();
    void errorsChanged();
    void dateChanged();
    void rateChanged();
    void savingChanged();
    void closed();

private:
    QVariantList walletChips(std::optional<qint64> selected) const;
    std::optional<WalletWithMembersRow> _walletRow(std::optional<qint64> id) const;
    std::optional<qint64> _currentRowWallet() const;
    std::optional<qint64> _linkedRowWallet() const;
    QString codeOf(std::optional<qint64> walletId) const;
    QString _currentCurrency() const { return codeOf(_currentRowWallet()); }
    QString _linkedCurrency() const { return codeOf(_linkedRowWallet()); }
    QString _pair() const { return _currentCurrency() + QLatin1Char('>') + _linkedCurrency(); }
    std::optional<double> _marketRate() const;
    bool _hasCustomRate() const;
    double _enteredAmount() const;
    RateSource rateSource() const;
    QCoro::Task<void> rereadLeg();
    bool validate();

    InputViewRow leg_{QJsonObject()};
    QList<WalletWithMembersRow> wallets_;
    QString itemText_;
    // The amount as typed (the app state's amountText follows it).
    QString typedAmount_ = QStringLiteral("0");
    QString noteText_;
    QString itemError_;
    QString amountError_;
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> datePicked_;
    std::optional<qint64> sourceWalletId_;
    std::optional<qint64> destinationWalletId_;
    std::optional<double> linkedAmount_;
    std::optional<double> customRate_;
    std::optional<QString> customRatePair_;
    bool customRateFromLegs_ = false;
    bool rateChosenByUser_ = false;
    bool saving_ = false;
};
