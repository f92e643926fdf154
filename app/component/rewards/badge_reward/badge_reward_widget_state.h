#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "component/rewards/badge_reward/badge_reward_model.h"
#include "services/rewards/reward_dialogs.h"

// The full-screen celebration of one new badge award: its art in a gold ring, a count
// chip that counts up for a repeat award, the messages of its kind, confetti from two
// seconds in and one heavy haptic when the art takes its colours (or the old count
// starts to fade). "View badge" ends it with true, the close button (and Escape, the
// back keys) with false; savings and debt badges also offer the share card.
class BadgeRewardWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the rewards' dialogs")
    Q_PROPERTY(QString badgeType READ badgeType CONSTANT)
    Q_PROPERTY(bool firstTime READ firstTime CONSTANT)
    Q_PROPERTY(QString previousCountText READ previousCountText CONSTANT)
    Q_PROPERTY(QString countText READ countText CONSTANT)
    Q_PROPERTY(QUrl badgeArt READ badgeArt CONSTANT)
    Q_PROPERTY(QStringList messages READ messages CONSTANT)
    Q_PROPERTY(bool shareable READ shareable CONSTANT)
    Q_PROPERTY(bool showConfetti READ showConfetti NOTIFY showConfettiChanged)
    // While the share card it opened is on top, the dialog hides without closing.
    Q_PROPERTY(bool suspended READ suspended NOTIFY suspendedChanged)
public:
    static constexpr int kConfettiAfterMs = 2000;
    static constexpr int kFirstAwardHapticMs = 3000;
    static constexpr int kRepeatAwardHapticMs = 2600;

    explicit BadgeRewardWidgetState(BadgeDialogContent content, QObject* parent = nullptr);
    ~BadgeRewardWidgetState() override;

    QString badgeType() const { return content_.badgeType; }
    bool firstTime() const { return content_.isFirstTime; }
    QString previousCountText() const { return QStringLiteral("x") + QString::number(content_.count - 1); }
    QString countText() const { return QStringLiteral("x") + QString::number(content_.count); }
    QUrl badgeArt() const;
    // The kind's line from the translation table, then its own line, where they exist.
    QStringList messages() const;
    bool shareable() const;
    bool showConfetti() const { return model_->showConfetti; }
    bool suspended() const { return suspended_; }
    const BadgeDialogContent& content() const { return content_; }

    // From the view's first frame: the confetti and the haptic, each at its time.
    Q_INVOKABLE void startTimeline();
    Q_INVOKABLE void viewBadge() { finish(true); }
    Q_INVOKABLE void close() { finish(false); }
    // The share card over the dialog, which stays open beneath it.
    Q_INVOKABLE void shareAchievement();

    // The art of a badge kind; empty for a kind without one.
    static QUrl badgeArtFor(const QString& badgeType);
    // Cancels the timed steps of every dialog shown so far, which otherwise outlive
    // their dialogs: a test's dialogs pulse in no later test.
    static void dropPendingTimelines();

signals:
    void showConfettiChanged();
    void suspendedChanged();

private:
    void finish(bool showMilestones);

    BadgeDialogContent content_;
    std::shared_ptr<BadgeRewardModel> model_;
    bool started_ = false;
    bool suspended_ = false;
};
