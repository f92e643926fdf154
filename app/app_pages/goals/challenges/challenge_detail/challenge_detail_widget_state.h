#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_detail/goal_detail_state.h"
#include "kivo/util/async.h"
#include "backend/supabase/database/tables/challenge_members_savings_view.h"

// A challenge's detail page, opened with the viewer's own member row: the title, goal
// and end date, the podium of the three who saved most, the ranking below it, the
// viewer's own records by day, "Add record" (refused with a notice once the challenge
// ended) and a record's edit page. Each read takes the members first and then, once
// they came, the records; it runs when the page opens, when a page it opened closes,
// when the invite sheet closes and on a pull, and keeps what is shown until its
// answer. The page's stage and error are the members'; the records have theirs. The
// user's wallets are read once, for the record pages. A row without a goal or an end
// date cannot be shown and reads nothing (GoalDetailState has the rest).
class ChallengeDetailWidgetState : public GoalDetailState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
    Q_PROPERTY(QString challengeId READ challengeId NOTIFY challengeChanged)
    Q_PROPERTY(QString goalText READ goalText NOTIFY textsChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY textsChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY textsChanged)
    // Second, first, third place (see challengePodium).
    Q_PROPERTY(QVariantList podium READ podium NOTIFY membersChanged)
    Q_PROPERTY(QVariantList ranking READ ranking NOTIFY membersChanged)
    Q_PROPERTY(QVariantList records READ rows NOTIFY recordsChanged)

public:
    explicit ChallengeDetailWidgetState(QObject* parent = nullptr);

    QVariantMap challenge() const { return goalMap(); }
    void setChallenge(const QVariantMap& row) { setGoalMap(row); }
    QString challengeId() const { return row().challengeId().value_or(QString()); }
    // The members' read: loading, failed, a row that cannot be shown, or shown.
    Stage stage() const override;
    QString title() const override;
    QString goalText() const;
    QString endDateText() const;
    bool ended() const;
    QString errorText() const override;
    QVariantMap figures() const override;
    QVariantList podium() const;
    QVariantList ranking() const;
    QVariantList rows() const override;
    QVariantList records() const { return rows(); }
    // How many times the members were asked for.
    int memberQueries() const { return memberQueries_; }
    using GoalDetailState::walletsLoaded;
    using GoalDetailState::loadWallets;

    // Reads the members and then the records again (pull, retry, the sheet closed).
    Q_INVOKABLE void reload() { startTask(runReload(), tag()); }
    // Finished once the members and, after them, the records are shown (or failed).
    QCoro::Task<void> runReload() { return runStart(); }
    // The win is the podium's, shown on the page.
    void shareAchievement() override {}

signals:
    void challengeChanged();
    void textsChanged();
    void membersChanged();

protected:
    QString screenName() const override { return QStringLiteral("ChallengeDetail"); }
    const char* untitledKey() const override { return ""; }
    // The row stands as handed in: the members' read tells what is current.
    QCoro::Task<bool> rereadGoal() override;
    QCoro::Task<QList<QJsonObject>> queryRecords() override;
    QCoro::Task<void> whenGoalRead() override;
    ShownWhileReading shownWhileReading() const override { return ShownWhileReading::KeptUntilAnswer; }
    bool tellsOffline() const override { return false; }
    QCoro::Task<bool> mayAddRecord() override;

private:
    ChallengeMembersSavingsViewRow row() const { return ChallengeMembersSavingsViewRow(goalRow()); }
    bool showable() const;
    QString symbol() const { return row().currencySymbol().value_or(QString()); }
    QList<ChallengeMembersSavingsViewRow> members() const {
        return members_.value_or(QList<ChallengeMembersSavingsViewRow>());
    }

    std::optional<QList<ChallengeMembersSavingsViewRow>> members_;
    bool membersFailed_ = false;
    bool walletsAsked_ = false;
    int memberQueries_ = 0;
};
