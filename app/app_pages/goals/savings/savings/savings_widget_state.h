#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/common/goal_list/goal_list_state.h"
#include "backend/supabase/database/tables/input_savings_view.h"

// The savings goal list: the user's one-off and recurring goals on two tabs, one card
// each (the goals behind challenges are on neither). Completed one-off goals can be
// hidden. Goals come from the backend, then one query brings the last month's deposits
// of the listed ones (none when none is), from which the recurring cards sum their
// current period (GoalListState has the rest).
class SavingsWidgetState : public GoalListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString depositsError READ depositsError NOTIFY loadingChanged)
    Q_PROPERTY(QString depositsErrorTitle READ depositsErrorTitle NOTIFY selectionChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabChanged)
    Q_PROPERTY(QVariantList oneOffCards READ oneOffCards NOTIFY listChanged)
    Q_PROPERTY(QVariantList recurringCards READ recurringCards NOTIFY listChanged)

public:
    explicit SavingsWidgetState(QObject* parent = nullptr);

    Stage stage() const override;
    QString depositsError() const { return depositsError_; }
    QString depositsErrorTitle() const;
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    QVariantList oneOffCards() const { return oneOffCards_; }
    QVariantList recurringCards() const { return recurringCards_; }
    // How many deposit queries were sent (none while no goal is listed).
    int depositQueries() const { return depositQueries_; }

    void addGoal() override;
    QCoro::Task<void> _loadProfile();

signals:
    void tabChanged();

protected:
    QCoro::Task<QList<QJsonObject>> queryGoals() override;
    QCoro::Task<bool> readBesideGoals(int load) override;
    QCoro::Task<void> deleteGoals(QStringList ids) override;
    void firstShown() override;
    void goalsArrived(const QList<QJsonObject>& goals) override;
    void buildCards() override;
    void openGoal(const QJsonObject& goal) override;

private:
    bool depositsFailed_ = false;
    QString depositsError_;
    int depositQueries_ = 0;
    int tabIndex_ = 0;
    // The goals listed when the create page opened: the one it adds shows on its tab.
    std::optional<QList<qint64>> goalsBeforeAdd_;
    std::optional<QList<InputSavingsViewRow>> deposits_;
    std::optional<int> monthStart_;
    QVariantList oneOffCards_;
    QVariantList recurringCards_;
};
