#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/challenges/challenge_form/challenge_form_state.h"
#include "backend/supabase/database/tables/challenge_members_savings_view.h"

// The edit challenge page for the challenge's creator: while the challenge has one
// member its title, currency, target amount and end date change, and it can be
// deleted; once others have joined only its title changes. The member count is read
// again when the page opens and before the goal is written, so a member who joined
// meanwhile locks the page instead of failing the save.
class EditChallengeWidgetState : public ChallengeFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the user's row of the challenge.
    Q_PROPERTY(QVariantMap challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
    // Only the title may change (two members or more).
    Q_PROPERTY(bool titleOnly READ titleOnly NOTIFY challengeChanged)
public:
    explicit EditChallengeWidgetState(QObject* parent = nullptr);

    QVariantMap challenge() const { return row_.data().toVariantMap(); }
    void setChallenge(const QVariantMap& row);
    bool titleOnly() const { return memberCount_ > 1; }
    QDateTime pickerInitialDate() const override;

    // After the first frame: the challenge's currency into the app state, its amount
    // and end date, and its members counted again.
    Q_INVOKABLE void start();
    // Completes when the members were counted (tests wait for it).
    QCoro::Task<void> countMembers();

signals:
    void challengeChanged();

protected:
    QCoro::Task<bool> write() override;
    QString titleRequiredKey() const override { return QStringLiteral("m2a34ych"); }
    bool amountChecked() const override { return !titleOnly(); }
    bool validateMore() override;
    std::optional<QDateTime> fallbackTargetDate() const override { return row_.achieveDate(); }
    bool hasEndDate() const override { return targetDate().has_value(); }

private:
    void setMemberCount(int count);

    ChallengeMembersSavingsViewRow row_{QJsonObject()};
    int memberCount_ = 0;
};
