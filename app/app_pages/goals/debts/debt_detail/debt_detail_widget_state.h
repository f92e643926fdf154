#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/input_debt_view.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/page_return/page_return_watch.h"
#include "kivo/nav/route_page_entry.h"
#include "services/connectivity/connectivity_mixin.h"

// The page of one debt: paid, remaining and total with the progress ring, the banner
// once cleared (isDebtCleared), the debt's dates, and its repayments by day. On
// opening it reads the debt again by id (a debt without id, gone or not the user's: a
// message, then back), stores whether it is cleared when that changed (the moment it
// was first found cleared kept) and hands over to the goal celebration. The record
// pages replace the stack with a fresh detail page; the edit page comes back to a
// fresh read.
class DebtDetailWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap debt READ debt WRITE setDebt NOTIFY debtChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY recordsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY recordsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY debtChanged)
    Q_PROPERTY(QString title READ title NOTIFY debtChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY recordsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY recordsChanged)
    // The page's own route, on which the goal badges are celebrated.
    Q_PROPERTY(RoutePageEntry* routePage MEMBER routePage_)

public:
    // What the history area shows: loading, the offline message, the error with its
    // retry, or the page.
    enum class Stage { Loading, Offline, Failed, Content };
    Q_ENUM(Stage)

    explicit DebtDetailWidgetState(QObject* parent = nullptr);

    QVariantMap debt() const { return debt_.data().toVariantMap(); }
    void setDebt(const QVariantMap& row);
    Stage stage() const;
    QString errorText() const { return errorText_; }
    QString retryText() const;
    QString title() const;
    QVariantMap figures() const;
    QVariantList pills() const;
    QString countText() const;
    QVariantList rows() const;
    bool cleared() const;
    std::optional<QDateTime> clearedAt() const { return clearedAt_; }

    // After the first frame.
    Q_INVOKABLE void start();
    QCoro::Task<void> runStart();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void addRecord();
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void editGoal();
    Q_INVOKABLE void shareAchievement();
    Q_INVOKABLE void close();
    // Reads the repayments again; finished once they are shown (or failed).
    QCoro::Task<void> reload();

signals:
    void debtChanged();
    void recordsChanged();
    // The debt is gone or not the user's: the message is shown, then the page leaves.
    void debtMissing();

private:
    double paid() const;
    double owed() const;
    QCoro::Task<void> loadWallets();
    QCoro::Task<bool> _refetchDebt();
    QCoro::Task<void> runCompletion();
    void push(const QString& route, QList<std::pair<QString, QString>> query);

    DebtWithTotalRow debt_{QJsonObject()};
    std::optional<QList<InputDebtViewRow>> records_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    std::optional<QDateTime> clearedAt_;
    QString errorText_;
    bool failed_ = false;
    bool started_ = false;
    int load_ = 0;
    PageReturnWatch returnWatch_;
    QPointer<RoutePageEntry> routePage_;
};
