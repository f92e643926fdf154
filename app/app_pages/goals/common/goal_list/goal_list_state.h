#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "app_pages/goals/common/goal_kind.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "kivo/nav/transition_info.h"
#include "services/connectivity/connectivity_mixin.h"

// What the list pages of every kind of goal share: the user's goals read when the page
// opens, when a page it opened closes, on a pull and after a delete (only the newest
// read is shown); the stage the list area is in; the completed goals hidden when the
// kind stores that choice; the long-press selection and the bulk delete behind a
// question; and the way to each goal's detail and edit page. Each kind's page says
// how its goals are read and deleted and how its cards look (goalKind has the rest).
class GoalListState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal list pages' states")
    Q_PROPERTY(Stage stage READ stage NOTIFY loadingChanged)
    // Whether the device has a network interface (the add button and the loading view need one).
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY loadingChanged)
    Q_PROPERTY(bool hideCompleted READ hideCompleted WRITE setHideCompleted NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)

public:
    // What the list area shows: the loading view, the offline message (no goals could
    // be read), the error of what is read beside the goals, the empty view, or the cards.
    enum class Stage { Loading, Offline, DepositsFailed, Empty, Content };
    Q_ENUM(Stage)

    ~GoalListState() override;

    const GoalKind& kind() const { return kind_; }
    virtual Stage stage() const;
    bool online() const { return hasNetworkConnection(); }
    bool loadedOnce() const { return goals_.has_value(); }
    // False for a kind that hides nothing.
    bool hideCompleted() const;
    // Stored at once; the app state's notice rebuilds the cards.
    void setHideCompleted(bool hide);
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const { return selection_.countText(); }
    // The selected goals in the order they were picked.
    QStringList selectedKeys() const { return selection_.ids(); }
    QList<qint64> selectedIds() const;
    // How many times the goals were asked for.
    int queries() const { return queries_; }

    Q_INVOKABLE void pageShown();
    // Reads the goals again (pull to refresh, a page closed).
    Q_INVOKABLE void reload();
    // Selection mode: adds or removes the card; else opens the goal's detail page.
    Q_INVOKABLE void tapCard(const QVariant& goalId);
    Q_INVOKABLE virtual void editCard(const QVariant& goalId);
    Q_INVOKABLE virtual void addGoal();
    Q_INVOKABLE void _onLongPress(const QVariant& goalId);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteDialog();
    Q_INVOKABLE void goBack();

    void _toggleSelection(const QVariant& goalId);
    // The latest load has finished (tests wait for it).
    QCoro::Task<void> _loadGoals();
    // The bulk delete: asks, then deletes the selected goals; false when cancelled or failed.
    virtual QCoro::Task<bool> deleteSelectedGoals();

signals:
    void loadingChanged();
    void listChanged();
    void selectionChanged();

protected:
    GoalListState(GoalKindId kind, QObject* parent);

    // The kind's goals (rows of its totals view) in the order listed.
    virtual QCoro::Task<QList<QJsonObject>> queryGoals() = 0;
    // Deletes the goals by id in one write (the default throws: a kind with its own
    // bulk delete overrides deleteSelectedGoals instead).
    virtual QCoro::Task<void> deleteGoals(QStringList ids);
    // What a load reads beside the goals, once they are read and kept: false stops the
    // load there (a failure shown, or a newer load under way).
    virtual QCoro::Task<bool> readBesideGoals(int load);
    // The first showing's own reads, after the goals are asked for.
    virtual void firstShown() {}
    // The goals read, before they are kept.
    virtual void goalsArrived(const QList<QJsonObject>& goals) { Q_UNUSED(goals); }
    // Fills the cards from goals(); rebuildCards tells the view.
    virtual void buildCards() = 0;
    // The detail page of the goal.
    virtual void openGoal(const QJsonObject& goal);

    void rebuildCards();
    bool isLatest(int load) const { return load == latestLoad_; }
    // The goals of the last read (none before the first).
    QList<QJsonObject> goals() const { return goals_.value_or(QList<QJsonObject>()); }
    QString keyOf(const QJsonObject& goal) const;
    const QJsonObject* goalByKey(const QString& key) const;
    bool isSelected(const QJsonObject& goal) const { return selection_.contains(keyOf(goal)); }
    // Completed, while the kind's list hides those.
    bool isHidden(const QJsonObject& goal) const;
    // The goal as its pages take it.
    QList<std::pair<QString, QString>> goalQuery(const QJsonObject& goal) const;
    // Pushes the route, reading the goals again once the list is back on top.
    void push(const QString& route, const QList<std::pair<QString, QString>>& query,
              std::optional<TransitionInfo::Type> transition);

private:
    const GoalKind& kind_;
    bool shown_ = false;
    bool failed_ = false;
    int latestLoad_ = 0;
    int queries_ = 0;
    std::optional<QList<QJsonObject>> goals_;
    ListSelectionOf<QString> selection_;
    PageReturnWatch returnWatch_;
};
