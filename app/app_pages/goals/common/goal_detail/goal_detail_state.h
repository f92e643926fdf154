#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "app_pages/goals/common/goal_kind.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/page_return/page_return_watch.h"
#include "kivo/nav/route_page_entry.h"
#include "services/connectivity/connectivity_mixin.h"

// What the detail pages of the goals share: the goal read again by id on opening (a
// goal without id, gone or not the user's: a message, then back), its records with
// the offline message or an error and its retry when they fail, the history's entry
// count, the record pages and the edit page (which come back to a fresh read), the
// share card and the goal celebration. Each kind's page says how its goal and records
// are read, what its opening does once the goal is read, and how its figures and
// history rows look (goalKind has the rest).
class GoalDetailState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal detail pages' states")
    // The page this state is on: a goal reached here is celebrated only while it is on top.
    Q_PROPERTY(RoutePageEntry* routePage MEMBER routePage_)
    Q_PROPERTY(Stage stage READ stage NOTIFY recordsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY recordsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY goalChanged)
    Q_PROPERTY(QString title READ title NOTIFY goalChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY recordsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY recordsChanged)

public:
    // What the history area shows: loading, the offline message, the error with its
    // retry, or the page.
    enum class Stage { Loading, Offline, Failed, Content };
    Q_ENUM(Stage)

    const GoalKind& kind() const { return kind_; }
    Stage stage() const;
    QString errorText() const { return errorText_; }
    QString retryText() const;
    QString title() const;
    virtual QVariantMap figures() const = 0;
    QString countText() const;
    virtual QVariantList rows() const = 0;

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void addRecord();
    Q_INVOKABLE void openRecord(int index);
    Q_INVOKABLE void editGoal();
    Q_INVOKABLE virtual void shareAchievement() = 0;
    Q_INVOKABLE void close();
    // Reads the records again; finished once they are shown (or failed).
    QCoro::Task<void> reload();

signals:
    void goalChanged();
    void recordsChanged();
    // The goal is gone or not the user's: the message is shown, then the page leaves.
    void goalMissing();

protected:
    GoalDetailState(GoalKindId kind, QObject* parent);

    // The analytics screen name and the log tag.
    virtual QString screenName() const = 0;
    // The catalogue key of the title shown for a goal without one.
    virtual const char* untitledKey() const = 0;
    // The goal (a row of the kind's totals view) as it is now; none when it is gone.
    virtual QCoro::Task<std::optional<QJsonObject>> queryGoal(qint64 id) = 0;
    // The records the page shows, in the order shown.
    virtual QCoro::Task<QList<QJsonObject>> queryRecords() = 0;
    // What the opening does once the goal is read again.
    virtual QCoro::Task<void> whenGoalRead() = 0;
    // What coming back from the edit page reads again (the whole opening, unless told).
    virtual QCoro::Task<void> whenBackFromEdit();

    QVariantMap goalMap() const { return goal_.toVariantMap(); }
    void setGoalMap(const QVariantMap& row);
    const QJsonObject& goalRow() const { return goal_; }
    qint64 goalId() const;
    bool recordsShown() const { return records_.has_value(); }
    // The records of the last read (none while reading or failed).
    QList<QJsonObject> records() const { return records_.value_or(QList<QJsonObject>()); }
    QString tag() const;
    QCoro::Task<void> runStart();
    QCoro::Task<bool> rereadGoal();
    QCoro::Task<void> loadWallets();
    bool walletsLoaded() const { return wallets_.has_value(); }
    // Celebrates the goals reached by the last change (by their celebration keys), on
    // this page only.
    QCoro::Task<void> celebrate(QStringList goalKeys);
    // The share card of the goal with these figures (its title, dates and currency are
    // the goal's own).
    void openShareCard(double current, double target, const QDateTime& completedAt);

private:
    void push(const QString& route, const QList<std::pair<QString, QString>>& query);
    // The record pages get the goal and, once read, the user's wallets.
    QList<std::pair<QString, QString>> recordPageQuery() const;

    const GoalKind& kind_;
    QJsonObject goal_;
    std::optional<QList<QJsonObject>> records_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    QString errorText_;
    bool failed_ = false;
    bool started_ = false;
    int load_ = 0;
    PageReturnWatch returnWatch_;
    QPointer<RoutePageEntry> routePage_;
};
