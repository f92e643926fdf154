#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/common/goal_list/goal_list_state.h"
#include "backend/supabase/database/tables/wallet_with_members.h"

// The lend/borrow list: the user's loans, newest first, one card each with its
// repayment progress, filtered by direction ("all", "lent", "borrowed") and, when
// asked, without the completed ones. The wallets are read beside the loans, only to
// hand them to the create page. No analytics event (GoalListState has the rest).
class LoanListWidgetState : public GoalListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY listChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)

public:
    explicit LoanListWidgetState(QObject* parent = nullptr);

    QString filter() const { return filter_; }
    void setFilter(const QString& filter);
    QVariantList cards() const { return cards_; }

    void addGoal() override;
    QCoro::Task<void> _loadWallets();

protected:
    QCoro::Task<QList<QJsonObject>> queryGoals() override;
    QCoro::Task<void> deleteGoals(QStringList ids) override;
    void firstShown() override;
    void buildCards() override;

private:
    QString filter_ = QStringLiteral("all");
    std::optional<QList<WalletWithMembersRow>> wallets_;
    QVariantList cards_;
};
