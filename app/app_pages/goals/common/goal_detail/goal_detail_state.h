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
#include <exception>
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
// history rows look (goalKind has the rest). A kind may change how the reads go
// through the hooks below: a goal read with its records (rereadGoal), something read
// before the records (queryRecords), what stays shown while reading again, and what
// the page's own stage and error are beside the records' (stage, errorText).
class GoalDetailState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal detail pages' states")
    // The page this state is on: a goal reached here is celebrated only while it is on top.
    Q_PROPERTY(RoutePageEntry* routePage MEMBER routePage_)
    // The page's stage and error; the records' own (the same unless the page reads
    // something else first).
    Q_PROPERTY(Stage stage READ stage NOTIFY recordsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY recordsChanged)
    Q_PROPERTY(Stage recordsStage READ recordsStage NOTIFY recordsChanged)
    Q_PROPERTY(QString recordsErrorText READ recordsErrorText NOTIFY recordsChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY goalChanged)
    Q_PROPERTY(QString title READ title NOTIFY goalChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY recordsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY recordsChanged)

public:
    // What an area shows: loading, the offline message, the error with its retry, a
    // goal that cannot be shown, or the page.
    enum class Stage { Loading, Offline, Failed, Missing, Content };
    Q_ENUM(Stage)

    const GoalKind& kind() const { return kind_; }
    virtual Stage stage() const { return recordsStage(); }
    Stage recordsStage() const;
    // In the current language, also after a change of language.
    virtual QString errorText() const { return recordsErrorText(); }
    QString recordsErrorText() const;
    QString retryText() const;
    virtual QString title() const;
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
    // The add page, once the kind lets the record be added.
    QCoro::Task<void> runAddRecord();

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
    // The default keeps the row the page was given.
    virtual QCoro::Task<std::optional<QJsonObject>> queryGoal(qint64 id);
    // Reads the goal again by id (see the class comment); false: the page goes no
    // further (a goal gone is told, then the page leaves). A kind whose goal is read
    // with its records, or that shows a goal it cannot read in place, says so here.
    virtual QCoro::Task<bool> rereadGoal();
    // The records the page shows, in the order shown. A kind that reads something
    // before them (and shows it: see stage) reads it here, throwing when it failed.
    virtual QCoro::Task<QList<QJsonObject>> queryRecords() = 0;
    // What a read again does with the records shown: clears them at once (loading),
    // keeps them until its answer, or keeps them also when it fails.
    enum class ShownWhileReading { Cleared, KeptUntilAnswer, KeptThroughFailure };
    virtual ShownWhileReading shownWhileReading() const { return ShownWhileReading::Cleared; }
    // Whether a failed read shows the offline message while there is no network.
    virtual bool tellsOffline() const { return true; }
    // The error a failed read of the records shows.
    virtual QString failedReadText(const std::exception& e) const;
    // Whether a record may be added now (a kind that refuses tells the user why).
    virtual QCoro::Task<bool> mayAddRecord();
    // What the opening does once the goal is read again.
    virtual QCoro::Task<void> whenGoalRead() = 0;
    // What coming back from the edit page reads again (the whole opening, unless told).
    virtual QCoro::Task<void> whenBackFromEdit();

    QVariantMap goalMap() const { return goal_.toVariantMap(); }
    void setGoalMap(const QVariantMap& row);
    const QJsonObject& goalRow() const { return goal_; }
    // The goal as read now, shown.
    void showGoal(const QJsonObject& row);
    qint64 goalId() const;
    bool recordsShown() const { return records_.has_value(); }
    // The records of the last read (none while reading or failed).
    QList<QJsonObject> recordObjects() const { return records_.value_or(QList<QJsonObject>()); }
    // The number of the newest read of the records: a hook's read of an older one is stale.
    int latestRead() const { return load_; }
    QString tag() const;
    QCoro::Task<void> runStart();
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
    std::exception_ptr failure_;
    bool failed_ = false;
    bool started_ = false;
    int load_ = 0;
    PageReturnWatch returnWatch_;
    QPointer<RoutePageEntry> routePage_;
};
