#pragma once

#include <QMap>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/badge_reward.h"
#include "backend/supabase/database/tables/profile.h"
#include "component/rewards/streak_calendar/streak_calendar_model.h"
#include "services/connectivity/connectivity_mixin.h"
#include "services/rewards/milestone_badge.h"

// What the page shows of the two single rows it read: the streak (0 once lapsed or
// unknown), the longest streak and the award counters (none for a missing row).
struct CombinedMilestoneData {
    std::optional<ProfileRow> profileRow;
    std::optional<BadgeRewardRow> badgeRewardRow;

    int streakCount() const;
    std::optional<qint64> highestStreak() const;
    std::optional<QDateTime> lastLogTime() const;
};

// The milestones page: the logging streak and the hours before it lapses, the streak
// calendar of the app state's month, and the badges with how often each was earned.
// It only reads, from the backend (it needs the network): the profile, the badge_reward
// row and the month's entries by creation time, one after another, again on each of
// its occasions (opening, a change of the app state, the month included, back online),
// the latest read winning; the award counts of two badges once per opening.
class MilestonesWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY contentChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged)
    Q_PROPERTY(int streakCount READ streakCount NOTIFY contentChanged)
    Q_PROPERTY(int hoursLeft READ hoursLeft NOTIFY contentChanged)
    Q_PROPERTY(QString longestStreakText READ longestStreakText NOTIFY contentChanged)
    // Three rows of tiles; each tile: key, label, icon, count, earned, chip ("" for none),
    // animated (the locked art's page-load tint).
    Q_PROPERTY(QVariantList badgeRows READ badgeRows NOTIFY contentChanged)
    Q_PROPERTY(StreakCalendarModel* streakCalendarModel READ streakCalendarModel CONSTANT)

public:
    // Offline: the offline message. Loading: before the first rows (and after a failed
    // read of the entries, whose close button is the offline message's back).
    enum class Stage { Offline, Loading, Content };
    Q_ENUM(Stage)

    explicit MilestonesWidgetState(QObject* parent = nullptr);
    ~MilestonesWidgetState() override;

    Stage stage() const { return stage_; }
    QString subtitle() const;
    int streakCount() const { return data_.streakCount(); }
    int hoursLeft() const;
    QString longestStreakText() const;
    QVariantList badgeRows() const;
    StreakCalendarModel* streakCalendarModel() { return &calendar_; }

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void close();
    // Finished when the read started now has been shown (or dropped for a newer one).
    QCoro::Task<void> reload();
    int readsStarted() const { return read_; }

signals:
    void contentChanged();

private:
    void requery();
    QCoro::Task<void> loadLedgerCounts();
    QVariantMap counterTile(const QString& key, const QString& label, const QString& icon, std::optional<qint64> count,
                            bool animated) const;

    StreakCalendarModel calendar_;
    CombinedMilestoneData data_;
    // The stored awards per badge; read once per opening, empty until then or on failure.
    QMap<MilestoneBadge, int> _ledgerCounts;
    bool ledgerRequested_ = false;
    Stage stage_ = Stage::Loading;
    bool started_ = false;
    int read_ = 0;
};
