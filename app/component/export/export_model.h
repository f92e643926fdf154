#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// The export sheet's state: the wallet, all time or a range of days, and the save of
// the wallet's transactions as a CSV file where the user says. A range missing a day
// shows its error instead of reading anything; a cancelled save dialog leaves the sheet
// as it was; a saved file closes it (`exported`).
class ExportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selectedWalletId READ selectedWalletId WRITE setSelectedWalletId NOTIFY changed)
    // 1 all time, 2 a range of days.
    Q_PROPERTY(int exportType READ exportType NOTIFY changed)
    Q_PROPERTY(QDate startDate READ startDate NOTIFY changed)
    Q_PROPERTY(QDate endDate READ endDate NOTIFY changed)
    Q_PROPERTY(bool showRangeError READ showRangeError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    static constexpr int kAllTime = 1;
    static constexpr int kDateRange = 2;

    using QObject::QObject;

    QVariant selectedWalletId() const;
    void setSelectedWalletId(const QVariant& id);
    int exportType() const { return exportType_; }
    QDate startDate() const { return startDate_.value_or(QDate()); }
    QDate endDate() const { return endDate_.value_or(QDate()); }
    bool showRangeError() const { return showRangeError_; }
    bool busy() const { return busy_; }

    Q_INVOKABLE void chooseType(int type);
    // The pickers' days (month 1 to 12); a start after the end clears the end.
    Q_INVOKABLE void pickStartDate(int year, int month, int day);
    Q_INVOKABLE void pickEndDate(int year, int month, int day);
    // Where the pickers open: the chosen day, else the month's first or last day; the
    // end picker never before the start.
    Q_INVOKABLE QDateTime startPickerInitial(const QDate& today) const;
    Q_INVOKABLE QDateTime endPickerInitial(const QDate& today) const;
    Q_INVOKABLE QDateTime endPickerFirst() const;

    Q_INVOKABLE QCoro::QmlTask confirmExport();
    QCoro::Task<void> _confirmExport();
    // The sheet went away: an export under way shows nothing more.
    Q_INVOKABLE void sheetClosed() { sheetShown_ = false; }

signals:
    void changed();
    void exported();

private:
    QCoro::Task<void> save(const QByteArray& bytes);

    std::optional<qint64> walletId_;
    int exportType_ = kAllTime;
    std::optional<QDate> startDate_;
    std::optional<QDate> endDate_;
    bool showRangeError_ = false;
    bool busy_ = false;
    bool sheetShown_ = true;
};
