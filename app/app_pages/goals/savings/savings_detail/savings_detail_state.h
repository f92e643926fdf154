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

#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/page_return/page_return_watch.h"
#include "kivo/nav/route_page_entry.h"
#include "services/connectivity/connectivity_mixin.h"

// What the one-off and the recurring goal's detail pages share: the goal read again by
// id on opening (a goal gone or not the user's: a message, then back), the deposits
// the page shows with the offline message or an error and its retry when they fail,
// saved, remaining and target, the history by day, the record pages (which come back
// to a fresh read), the edit-goal page and the share card. Each page says which
// deposits it shows, what its opening does after the goal is read, and what it shares.
class SavingsDetailState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the savings goal detail pages' states")
    Q_PROPERTY(QVariantMap savings READ savings WRITE setSavings NOTIFY goalChanged)
    // The page this state is on: a goal reached here is celebrated only while it is on top.
    Q_PROPERTY(RoutePageEntry* routePage MEMBER routePage_)
    Q_PROPERTY(Stage stage READ stage NOTIFY depositsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY depositsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY goalChanged)
    Q_PROPERTY(QString title READ title NOTIFY goalChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY depositsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY depositsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY depositsChanged)

public:
    // What the history area shows: loading, the offline message, the error with its
    // retry, or the page.
    enum class Stage { Loading, Offline, Failed, Content };
    Q_ENUM(Stage)

    explicit SavingsDetailState(QObject* parent = nullptr);

    QVariantMap savings() const { return goal_.data().toVariantMap(); }
    void setSavings(const QVariantMap& row);
    Stage stage() const;
    QString errorText() const { return errorText_; }
    QString retryText() const;
    QString title() const;
    // ratio, percentText, achieved, savedText, remainingText, goalText, goalLabel.
    QVariantMap figures() const;
    QString countText() const;
    QVariantList rows() const;

    // After the first frame.
    Q_INVOKABLE void start();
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

protected:
    // The analytics screen name and the log tag.
    virtual QString screenName() const = 0;
    // The catalogue key of the title shown for a goal without one.
    virtual const char* untitledKey() const = 0;
    // The catalogue key of the third figure's label.
    virtual const char* goalLabelKey() const = 0;
    // The deposits the page shows, in the order shown.
    virtual QCoro::Task<QList<InputSavingsViewRow>> queryDeposits() = 0;
    // What the opening does once the goal is read again.
    virtual QCoro::Task<void> whenGoalRead() = 0;
    // The amount and completion time the share card shows (none: left out).
    virtual double sharedAmount() const = 0;
    virtual std::optional<QDateTime> sharedCompletion() const = 0;

    const SavingsWithTotalRow& goal() const { return goal_; }
    bool depositsShown() const { return deposits_.has_value(); }
    double saved() const;
    double target() const;
    QString goalMoney(double amount) const;
    QCoro::Task<void> loadWallets();
    bool walletsLoaded() const { return wallets_.has_value(); }
    QString tag() const;
    // Celebrates goals reached by the last change, on this page only.
    QCoro::Task<void> celebrateReachedGoals();

private:
    QCoro::Task<void> runStart();
    QCoro::Task<bool> rereadGoal();
    void push(const QString& route, const QList<std::pair<QString, QString>>& query, bool reloadOnReturn);
    QList<std::pair<QString, QString>> recordPageQuery() const;

    SavingsWithTotalRow goal_{QJsonObject()};
    std::optional<QList<InputSavingsViewRow>> deposits_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    QString errorText_;
    bool failed_ = false;
    bool started_ = false;
    int load_ = 0;
    PageReturnWatch returnWatch_;
    QPointer<RoutePageEntry> routePage_;
};
