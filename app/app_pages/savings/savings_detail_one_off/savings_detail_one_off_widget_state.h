#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

// The page of one one-off goal: saved, remaining and target with the progress ring,
// the banner once reached, the goal's dates, and its deposits by day. On opening it
// reads the goal again by id (a goal gone or not the user's: a message, then back),
// brings the goal's completed flag in line with its deposits (for a target above 0)
// and hands over to the goal celebration. The record pages it opens come back to a
// fresh read.
class SavingsDetailOneOffWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap savings READ savings WRITE setSavings NOTIFY goalChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY depositsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY depositsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY goalChanged)
    Q_PROPERTY(QString title READ title NOTIFY goalChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY depositsChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY depositsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY depositsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY depositsChanged)

public:
    // What the history area shows: loading, the offline message, the error with its
    // retry, or the page.
    enum class Stage { Loading, Offline, Failed, Content };
    Q_ENUM(Stage)

    explicit SavingsDetailOneOffWidgetState(QObject* parent = nullptr);

    QVariantMap savings() const { return goal_.data().toVariantMap(); }
    void setSavings(const QVariantMap& row);
    Stage stage() const;
    QString errorText() const { return errorText_; }
    QString retryText() const;
    QString title() const;
    QVariantMap figures() const;
    QVariantList pills() const;
    QString countText() const;
    QVariantList rows() const;
    std::optional<QDateTime> shownCompletion() const { return completedAt_; }

    // After the first frame.
    Q_INVOKABLE void start();
    QCoro::Task<void> runStart();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void addRecord();
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void editGoal();
    Q_INVOKABLE void shareAchievement();
    Q_INVOKABLE void close();
    // Reads the deposits again; finished once they are shown (or failed).
    QCoro::Task<void> reload();

signals:
    void goalChanged();
    void depositsChanged();
    // The goal is gone or not the user's: the message is shown, then the page leaves.
    void goalMissing();

private:
    double saved() const;
    double target() const;
    QCoro::Task<void> loadWallets();
    QCoro::Task<bool> rereadGoal();
    QCoro::Task<void> runCompletion();
    void push(const QString& route, const QList<std::pair<QString, QString>>& query, bool reloadOnReturn);

    SavingsWithTotalRow goal_{QJsonObject()};
    std::optional<QList<InputSavingsViewRow>> deposits_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    std::optional<QDateTime> completedAt_;
    QString errorText_;
    bool failed_ = false;
    bool started_ = false;
    int load_ = 0;
    PageReturnWatch returnWatch_;
};
