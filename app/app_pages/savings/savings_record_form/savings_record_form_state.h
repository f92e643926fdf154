#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// What the add and edit savings record pages share: the goal and the wallets they were
// opened with, the note, the amount (above 0), the date, the wallet chips, and a save
// that checks, asks about a wallet of another currency, writes, reads the goal again
// and goes to its detail page (a recurring goal's on the record's period). A failed
// write keeps everything entered, with the app's message. Each page adds its opening,
// whether it writes a leg, its currency question and its write.
class SavingsRecordFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings record pages' states")
    Q_PROPERTY(QVariantMap savings READ savings WRITE setSavings NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList availableWallet READ availableWallet WRITE setAvailableWallet NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemText READ itemText WRITE setItemText NOTIFY fieldsChanged)
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountFieldValue READ amountFieldValue NOTIFY fieldsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime chosenDate READ chosenDate NOTIFY fieldsChanged)
    // The wallet chips: {id, name, chosen}, in the page's order.
    Q_PROPERTY(QVariantList walletChips READ walletChips NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsWallets READ showsWallets NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit SavingsRecordFormState(QObject* parent = nullptr);

    QVariantMap savings() const { return savings_; }
    void setSavings(const QVariantMap& goal);
    QVariantList availableWallet() const { return wallets_; }
    void setAvailableWallet(const QVariantList& wallets);
    QString currencySymbol() const;
    QString itemText() const { return itemText_; }
    void setItemText(const QString& text);
    QString itemError() const { return itemError_; }
    QString amountFieldValue() const { return amountFieldValue_; }
    QString amountError() const { return amountError_; }
    QString dateText() const;
    QDateTime chosenDate() const { return chosenDate_; }
    QVariantList walletChips() const;
    // Whether the page writes a leg out of the chosen wallet (and shows the chips).
    virtual bool showsWallets() const = 0;
    bool saving() const { return saving_; }
    std::optional<qint64> chosenWalletId() const { return chosenWalletId_; }

    // The amount field's plain text on every change.
    Q_INVOKABLE void amountEdited(const QString& plainText);
    // The date picker closed: a day (month 1 to 12), or year 0 when dismissed.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    Q_INVOKABLE void chooseWallet(qint64 walletId);
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when written and the goal's detail page opened.
    QCoro::Task<bool> runSave();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();
    void errorsChanged();
    void savingChanged();

protected:
    // What one save writes from, read off the page.
    struct Values {
        QString item;
        double amount = 0;  // signed as the record is stored
        QJsonValue date;    // serialised
        std::optional<qint64> walletId;
        QString walletCode;
    };
    // The wallets in the order the chips show them.
    virtual QVariantList orderedWallets() const { return wallets_; }
    // Asked before a leg goes into a wallet of another currency; false: stop.
    virtual QCoro::Task<bool> confirmOtherCurrency() = 0;
    // Writes the record (and leg); throws when a write failed.
    virtual QCoro::Task<void> write(Values values) = 0;
    // The typed amount as stored: positive, unless the page keeps a withdrawal's sign.
    virtual double signedAmount(double typed) const { return typed; }

    qint64 goalId() const;
    QString goalCode() const;
    QString chosenWalletCode() const { return chosenWalletCode_; }
    void setItemTextQuietly(const QString& text);
    void setAmountFieldValue(const QString& value);
    // The typed amount as the page (not the user) sets it; the app state's amountText follows.
    void setTypedAmount(const QString& text);
    void setChosenDate(const QDateTime& date);
    void setChosenWallet(std::optional<qint64> id, const QString& code);
    // The profile's month start, read once the page opened (day 1 while unknown).
    QCoro::Task<void> loadMonthStart();

private:
    bool validate();
    QCoro::Task<void> goToDetail(QDateTime recordDate);

    QVariantMap savings_;
    QVariantList wallets_;
    QString itemText_;
    QString itemError_;
    QString amountFieldValue_;
    QString typedAmount_ = QStringLiteral("0");
    QString amountError_;
    QDateTime chosenDate_;
    std::optional<qint64> chosenWalletId_;
    QString chosenWalletCode_;
    std::optional<int> monthStart_;
    bool saving_ = false;
};
