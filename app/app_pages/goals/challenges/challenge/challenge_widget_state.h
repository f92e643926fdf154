#pragma once

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_list/goal_list_state.h"
#include "backend/supabase/database/tables/challenge_members_savings_view.h"

struct ChallengeDeletePlan;

// The challenge list: a card for each challenge the user is in, the one joined last
// first. Selected cards are removed together: the user's own challenges without other
// members are deleted, the others' are left. The list is read when the page opens,
// when a page it opened closes, on a pull and after its own writes; nothing else reads
// it again (GoalListState has the rest).
class ChallengeWidgetState : public GoalListState {
    Q_OBJECT
    QML_ELEMENT
    // The offline banner over a list already shown.
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)

public:
    explicit ChallengeWidgetState(QObject* parent = nullptr);

    Stage stage() const override;
    bool bannerShown() const { return !lastKnownConnected && loadedOnce() && stage() != Stage::Offline; }
    QVariantList cards() const { return cards_; }

    // Only the creator may change a challenge.
    void editCard(const QVariant& challengeId) override;
    // Reads the members of the user's own selected challenges, asks, then deletes and
    // leaves; false when cancelled, failed or there was nothing to do.
    QCoro::Task<bool> deleteSelectedGoals() override;

protected:
    QCoro::Task<QList<QJsonObject>> queryGoals() override;
    void buildCards() override;

private:
    QCoro::Task<ChallengeDeletePlan> planForSelection();
    QList<ChallengeMembersSavingsViewRow> rows() const;

    QVariantList cards_;
};
