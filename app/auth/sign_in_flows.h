#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

class AppRouter;

// The sign-in pages' shared steps around the sign-in service; each navigates itself
// (unless a saved location takes over) and does nothing more once `page` is gone.

// E-mail and password; a user whose profile row is missing (an unfinished sign-up)
// gets it now and goes on to onboarding, everyone else to the home page.
QCoro::Task<void> runEmailSignIn(QPointer<QObject> page, QString email, QString password);

// A new e-mail account: profile row, sign-up report, onboarding.
QCoro::Task<void> runEmailSignUp(QPointer<QObject> page, QString email, QString password);

// Google or Apple: a first sign-in is a sign-up (profile row, sign-up report,
// onboarding at the name step for Google, after it for Apple); a returning user goes
// to the home page.
enum class SocialProvider { Google, Apple };
QCoro::Task<void> runSocialSignIn(QPointer<QObject> page, SocialProvider provider);

// A task that is already complete: a page action that stopped before any wait.
QCoro::Task<void> finishedAction();

// The router on screen, or nullptr before the pages are shown.
AppRouter* currentRouter();
