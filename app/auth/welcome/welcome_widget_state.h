#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "kivo/animations/animation_info.h"

// The first screen of a signed-out user: the greeting, the language choice, "Get
// Started" into the introduction and the log-in link. Every creation puts the user's
// part of the app state back to its starting values, asks for the tracking permission
// and reapplies a stored light theme.
class WelcomeWidgetState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AnimationInfo* imageAnimation READ imageAnimation CONSTANT)
    Q_PROPERTY(AnimationInfo* columnAnimation READ columnAnimation CONSTANT)
    Q_PROPERTY(bool startupJobsDone READ startupJobsDone NOTIFY startupJobsDoneChanged)
public:
    explicit WelcomeWidgetState(QObject* parent = nullptr);

    AnimationInfo* imageAnimation() const { return imageAnimation_; }
    AnimationInfo* columnAnimation() const { return columnAnimation_; }
    bool startupJobsDone() const { return startupJobsDone_; }

    // The language selector's pick: the whole app switches at once and keeps the choice.
    Q_INVOKABLE void chooseLanguage(const QString& languageCode);
    // Prepares the period selections from now and opens the introduction. A second tap
    // while the first one's page transition runs is ignored.
    Q_INVOKABLE void getStarted();
    // Opens the log-in page on top of this one, so going back returns here.
    Q_INVOKABLE void openLogin();

    void classBegin() override {}
    void componentComplete() override;

    // What every creation of the page resets (exposed for the sign-out paths' tests).
    static void resetUserAppState();
    static void applyStoredLightTheme();

    static constexpr int kIntroductionTransitionMs = 300;

signals:
    void startupJobsDoneChanged();

private:
    QCoro::Task<void> runStartupJobs();

    AnimationInfo* imageAnimation_;
    AnimationInfo* columnAnimation_;
    bool startupJobsDone_ = false;
    bool startingIntroduction_ = false;
};
