#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// The older onboarding's wallet-invite step: "Yes, invite someone" or "Not now, maybe
// later", then Continue. Inviting opens the invite-link box and waits while it is open;
// not inviting goes on to the reminder step. The user's name for the invitation is read
// from the profile once, after the first frame. The page is never left backwards.
class OnBoardingWalletInviteWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whether a tile was chosen, and which: Continue waits for the choice.
    Q_PROPERTY(bool choiceMade READ choiceMade NOTIFY choiceChanged)
    Q_PROPERTY(bool inviteChosen READ inviteChosen NOTIFY choiceChanged)
    Q_PROPERTY(bool blocksBack READ blocksBack CONSTANT)
public:
    explicit OnBoardingWalletInviteWidgetState(QObject* parent = nullptr);

    bool choiceMade() const { return inviteChoice_.has_value(); }
    bool inviteChosen() const { return inviteChoice_.value_or(false); }
    bool blocksBack() const { return true; }
    // The profile's name once read; none before, or when the read failed or found none.
    std::optional<QString> profileName() const { return profileName_; }

    // title, bubble, invite, notNow, continue in the language.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    // After the first frame, once: the profile read, which nothing waits for.
    Q_INVOKABLE void start();
    QCoro::Task<void> loadProfile();
    Q_INVOKABLE void choose(bool invite);
    Q_INVOKABLE QCoro::QmlTask submit();
    QCoro::Task<void> continueOn();

signals:
    void choiceChanged();

private:
    bool started_ = false;
    std::optional<bool> inviteChoice_;
    std::optional<QString> profileName_;
};
