#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_savings_view.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

// The savings goal list: the user's one-off and recurring goals on two tabs, one card
// each (the goals behind challenges are on neither). Completed one-off goals can be
// hidden; cards can be selected by long press and deleted together. Goals come from
// the backend, then one query brings the last month's deposits of all of them, from
// which the recurring cards sum their current period.
class SavingsWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY loadingChanged)
    Q_PROPERTY(QString depositsError READ depositsError NOTIFY loadingChanged)
    Q_PROPERTY(QString depositsErrorTitle READ depositsErrorTitle NOTIFY selectionChanged)
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY loadingChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    Q_PROPERTY(bool hideCompleted READ hideCompleted WRITE setHideCompleted NOTIFY listChanged)
    Q_PROPERTY(QVariantList oneOffCards READ oneOffCards NOTIFY listChanged)
    Q_PROPERTY(QVariantList recurringCards READ recurringCards NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)

public:
    // What the list area shows: the loading view, the offline message (no goals
    // could be read), the deposits' error, or the lists.
    enum class Stage { Loading, Offline, DepositsFailed, Content };
    Q_ENUM(Stage)

    explicit SavingsWidgetState(QObject* parent = nullptr);
    ~SavingsWidgetState() override;

    Stage stage() const;
    QString depositsError() const { return depositsError_; }
    QString depositsErrorTitle() const;
    bool online() const { return hasNetworkConnection(); }
    bool loadedOnce() const { return goals_.has_value(); }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool hideCompleted() const { return hideCompleted_; }
    void setHideCompleted(bool hide);
    QVariantList oneOffCards() const { return oneOffCards_; }
    QVariantList recurringCards() const { return recurringCards_; }
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const { return selection_.countText(); }
    QList<qint64> selectedIds() const { return selection_.ids(); }
    // How many deposit queries were sent (none while there are no goals).
    int depositQueries() const { return depositQueries_; }

    Q_INVOKABLE void pageShown();
    // Reads the goals and then their deposits again (pull to refresh, a page closed).
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapCard(qint64 goalId);
    Q_INVOKABLE void editCard(qint64 goalId);
    Q_INVOKABLE void _onLongPress(qint64 goalId);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteSavingsDialog();
    Q_INVOKABLE void addGoal();
    Q_INVOKABLE void goBack();

    void _toggleSelection(qint64 goalId);
    // The latest load has finished (tests wait for it).
    QCoro::Task<void> _loadSavings();
    QCoro::Task<void> _loadProfile();
    // The bulk delete: asks, then deletes the selected goals; false when cancelled or failed.
    QCoro::Task<bool> deleteSelectedGoals();

signals:
    void loadingChanged();
    void listChanged();
    void tabChanged();
    void selectionChanged();

private:
    void rebuildCards();
    const SavingsWithTotalRow* goalById(qint64 id) const;
    void showTabOfAddedGoal(const QList<SavingsWithTotalRow>& goals);
    void push(const QString& route, const QList<std::pair<QString, QString>>& query,
              std::optional<TransitionInfo::Type> transition);

    bool shown_ = false;
    bool loading_ = false;
    bool goalsFailed_ = false;
    bool depositsFailed_ = false;
    QString depositsError_;
    int latestLoad_ = 0;
    int depositQueries_ = 0;
    int tabIndex_ = 0;
    // The goals listed when the create page opened: the one it adds shows on its tab.
    std::optional<QList<qint64>> goalsBeforeAdd_;
    bool hideCompleted_ = false;
    std::optional<QList<SavingsWithTotalRow>> goals_;
    std::optional<QList<InputSavingsViewRow>> deposits_;
    std::optional<int> monthStart_;
    ListSelection selection_;
    PageReturnWatch returnWatch_;
    QVariantList oneOffCards_;
    QVariantList recurringCards_;
};
