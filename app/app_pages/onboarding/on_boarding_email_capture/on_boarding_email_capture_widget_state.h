#pragma once

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"
#include "platform/app_lifecycle/app_lifecycle.h"

// Logging by e-mail: the current wallet's capture address with a copy button, and a
// live demo. "Try it now" opens a prepared test mail in the mail program; from then on
// the page asks every 3 s (and on each return to the foreground) whether the backend
// logged a mail for the wallet, and shows what it logged. Continue always works.
class OnBoardingEmailCaptureWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AddressState addressState READ addressState NOTIFY addressChanged)
    Q_PROPERTY(QString address READ fullAddress NOTIFY addressChanged)
    Q_PROPERTY(TryDemoPhase demoPhase READ demoPhase NOTIFY demoChanged)
    // What the logged line says after its prefix; empty for the line without a summary.
    Q_PROPERTY(QString loggedSummary READ loggedSummary NOTIFY demoChanged)
public:
    enum class AddressState { Loading, NotLoaded, Ready };
    Q_ENUM(AddressState)
    enum class TryDemoPhase { Idle, Waiting, Logged };
    Q_ENUM(TryDemoPhase)

    explicit OnBoardingEmailCaptureWidgetState(QObject* parent = nullptr);
    ~OnBoardingEmailCaptureWidgetState() override;

    static constexpr int kPollMs = 3000;
    // A mail logged shortly before the draft opened still counts (the clocks differ).
    static constexpr int kEarlierSeconds = 15;

    AddressState addressState() const;
    // "<alias>@<domain>"; empty without an alias.
    QString fullAddress() const;
    TryDemoPhase demoPhase() const { return demoPhase_; }
    QString loggedSummary() const { return loggedSummary_.value_or(QString()); }
    // The test mail as the mail program gets it.
    QString testMailUrl() const;

    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    Q_INVOKABLE void start();
    // The address row's retry.
    Q_INVOKABLE QCoro::QmlTask fetchAlias();
    Q_INVOKABLE QCoro::QmlTask copy();
    Q_INVOKABLE QCoro::QmlTask tryNow();
    // "Retry again?" after a logged demo.
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE bool submit();

    // One poll, as a timer tick or a return to the foreground starts it.
    QCoro::Task<void> pollForCapture();
    void onApplicationStateChanged(AppLifecycle::State state);

signals:
    void addressChanged();
    void demoChanged();

private:
    QCoro::Task<void> runFetchAlias();

    std::optional<QString> alias_;
    bool loadingAlias_ = false;
    TryDemoPhase demoPhase_ = TryDemoPhase::Idle;
    QTimer pollTimer_;
    bool polling_ = false;
    std::optional<QDateTime> demoStartedAt_;
    std::optional<QString> loggedSummary_;
    AppLifecycle::State lifecycle_ = AppLifecycle::State::Resumed;
    QMetaObject::Connection lifecycleConnection_;
};
