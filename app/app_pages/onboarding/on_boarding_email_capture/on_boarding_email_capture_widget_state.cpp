/*
 * Runs two flows that meet in alias_. start() fetches the wallet's alias, from which the shown
 * address and the test mail are built; copy() and tryNow() do nothing without it. tryNow() opens
 * the draft and starts the timer, and pollForCapture() then asks the backend until a logged mail
 * turns up, which stops the timer and fills the summary. Failed requests are logged and leave the
 * page usable. Coroutines check a QPointer after each await, as the page may have been destroyed
 * meanwhile.
 */
#include "app_pages/onboarding/on_boarding_email_capture/on_boarding_email_capture_widget_state.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include "platform/app_lifecycle/app_lifecycle.h"
#include "app_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/onboarding_email_strings.h"
#include "l10n/wallet_email_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/build_settings/build_settings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/url_opener/url_opener.h"
#include "repositories/capture_alias_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_intake_repository.h"

namespace {

const QString kTag = QStringLiteral("[EmailCapture]");

// An alias goes into an address and a mailto URL: only plain characters count.
bool isPlainAlias(const QString& alias) {
    // Static, so the pattern is built once. The + needs at least one character, so an empty alias
    // is refused as well.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return plain.match(alias).hasMatch();
}

QString textOf(const QJsonValue& value) {
    // The value may come as a JSON number or as a string. Fifteen significant digits print 5 as
    // "5" and 4.5 as "4.5", without trailing zeros; a value that is neither kind gives an empty
    // text.
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// "Coffee — €5" from the first transaction of a logged mail; empty when it has none.
QString summaryOf(const QJsonValue& parsed) {
    // Qt's JSON getters give empty values for a wrong type, so a result that is not an object, or
    // has no such array, ends in the empty summary below.
    const QJsonArray transactions = parsed.toObject().value(QStringLiteral("transactions")).toArray();
    if (transactions.isEmpty()) return {};
    const QJsonObject first = transactions.first().toObject();
    // The symbol is that of the current wallet, not one read from the mail; "$" stands in when the
    // wallet has none.
    QString symbol = FFAppState::instance().currentWallet().currency().symbol();
    if (symbol.isEmpty()) symbol = QStringLiteral("$");
    return textOf(first.value(QStringLiteral("item"))) + QStringLiteral(" — ") + symbol +
           textOf(first.value(QStringLiteral("amount")));
}

}  // namespace

OnBoardingEmailCaptureWidgetState::OnBoardingEmailCaptureWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::emailCapture, parent) {
    // Only the interval is set here; the timer starts in tryNow(), once a draft has been opened.
    pollTimer_.setInterval(kPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { startTask(pollForCapture(), kTag); });
}

OnBoardingEmailCaptureWidgetState::~OnBoardingEmailCaptureWidgetState() {
    pollTimer_.stop();
    // The handle is empty if start() was not called; disconnecting it then has no effect.
    disconnect(lifecycleConnection_);
}

OnBoardingEmailCaptureWidgetState::AddressState OnBoardingEmailCaptureWidgetState::addressState() const {
    // The alias is checked first, so an address already loaded stays Ready while another request
    // runs.
    if (alias_) return AddressState::Ready;
    return loadingAlias_ ? AddressState::Loading : AddressState::NotLoaded;
}

QString OnBoardingEmailCaptureWidgetState::fullAddress() const {
    return alias_ ? *alias_ + QLatin1Char('@') + BuildSettings::instance().captureMailDomain : QString();
}

QString OnBoardingEmailCaptureWidgetState::testMailUrl() const {
    // "@" is kept as it is, since it separates alias and domain. In the subject and body an "&"
    // becomes %26, which keeps it from starting a new mailto field.
    const QByteArray address = QUrl::toPercentEncoding(fullAddress(), "@");
    const QByteArray subject = QUrl::toPercentEncoding(OnboardingEmailStrings::testSubject());
    const QByteArray body = QUrl::toPercentEncoding(OnboardingEmailStrings::testBody());
    return QString::fromLatin1("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

QVariantMap OnBoardingEmailCaptureWidgetState::texts(const QString& languageCode) const {
    // The texts use the language passed in, so a binding that passes the page's language is
    // evaluated again when it changes.
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    const QVariantList steps{
        QVariantMap{{"title", WalletEmailStrings::step1Title(l)}, {"text", WalletEmailStrings::step1Text(l)}},
        QVariantMap{{"title", OnboardingEmailStrings::step2Title(l)}, {"text", WalletEmailStrings::step2Text(l)}},
        QVariantMap{{"title", WalletEmailStrings::step3Title(l)}, {"text", OnboardingEmailStrings::step3Text(l)}}};
    return {{"bubble", OnboardingEmailStrings::bubble(l)},
            {"steps", steps},
            {"addressLabel", WalletEmailStrings::addressLabel(l)},
            {"preparing", WalletEmailStrings::preparing(l)},
            {"loadFailed", WalletEmailStrings::loadFailed(l)},
            {"tryNow", OnboardingEmailStrings::tryNow(l)},
            {"waiting", OnboardingEmailStrings::waiting(l)},
            {"loggedNoSummary", OnboardingEmailStrings::loggedNoSummary(l)},
            {"loggedPrefix", OnboardingEmailStrings::loggedPrefix(l)},
            {"tip", OnboardingEmailStrings::tip(l)},
            {"retry", l.getText(QStringLiteral("50psji18"))},
            {"continue", l.getText(QStringLiteral("9p0jxeoi"))}};
}

void OnBoardingEmailCaptureWidgetState::start() {
    // The connection doubles as the mark that the page has started: a second call neither connects
    // twice nor fetches again. Later attempts go through fetchAlias().
    if (lifecycleConnection_) return;
    lifecycleConnection_ = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
                                   &OnBoardingEmailCaptureWidgetState::onApplicationStateChanged);
    startTask(runFetchAlias(), kTag);
}

QCoro::QmlTask OnBoardingEmailCaptureWidgetState::fetchAlias() { return runFetchAlias(); }

QCoro::Task<void> OnBoardingEmailCaptureWidgetState::runFetchAlias() {
    const qint64 wallet = FFAppState::instance().currentWalletId();
    // Wallet id 0 means there is no wallet to ask for. The loading flag keeps the start and a tap
    // on retry from sending two requests at once.
    if (wallet == 0 || loadingAlias_) co_return;
    QPointer<OnBoardingEmailCaptureWidgetState> self(this);
    loadingAlias_ = true;
    emit addressChanged();
    std::optional<QString> alias;
    // An exception leaves alias empty and falls through to the code below, so the loading flag is
    // cleared on failure as well.
    try {
        alias = co_await RepositoryRegistry::instance().captureAlias().getOrCreateAlias(wallet);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("alias request failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // An alias such as "a b" is treated like a failed request; with no earlier alias the page then
    // shows NotLoaded and offers the retry.
    if (alias && !isPlainAlias(*alias)) alias.reset();
    // Only a good result is stored, so a failed request does not wipe an alias the page already
    // has.
    if (alias) alias_ = alias;
    loadingAlias_ = false;
    emit addressChanged();
}

QCoro::QmlTask OnBoardingEmailCaptureWidgetState::copy() {
    // The pointer is passed as a parameter because the coroutine's frame keeps parameters, but not
    // the captures of a temporary lambda.
    return [](QPointer<OnBoardingEmailCaptureWidgetState> self) -> QCoro::Task<void> {
        if (!self || !self->alias_) co_return;
        Clipboard::instance().setText(self->fullAddress());
        showAppSnackBar(WalletEmailStrings::addressCopied());
    }(this);
}

QCoro::QmlTask OnBoardingEmailCaptureWidgetState::tryNow() {
    return [](QPointer<OnBoardingEmailCaptureWidgetState> self) -> QCoro::Task<void> {
        // Needs an address to send to and a demo that is not under way; after a logged demo,
        // tryAgain() has to bring the phase back to Idle first.
        if (!self || !self->alias_ || self->demoPhase_ != TryDemoPhase::Idle) co_return;
        // When no program takes the URL the phase stays Idle and no polling starts, so the user
        // can simply try again.
        if (!UrlOpener::instance().open(self->testMailUrl())) {
            showAppSnackBar(OnboardingEmailStrings::noMailApp());
            co_return;
        }
        logFirebaseEvent(QStringLiteral("email_capture_draft_opened"));
        self->demoPhase_ = TryDemoPhase::Waiting;
        // pollForCapture() returns at once without this time, so it is set before the timer
        // starts.
        self->demoStartedAt_ = QDateTime::currentDateTimeUtc();
        self->loggedSummary_.reset();
        emit self->demoChanged();
        // The first tick comes after one full interval, 3 s, not at once.
        self->pollTimer_.start();
    }(this);
}

QCoro::Task<void> OnBoardingEmailCaptureWidgetState::pollForCapture() {
    // One poll at a time: a slow answer is not overtaken by the next tick's.
    if (demoPhase_ != TryDemoPhase::Waiting || !demoStartedAt_ || polling_) co_return;
    QPointer<OnBoardingEmailCaptureWidgetState> self(this);
    // Set before the await, with no suspension after the check above, so a tick and a return to
    // the foreground cannot both get past it.
    polling_ = true;
    std::optional<QJsonValue> parsed;
    try {
        // With a draft opened at 12:00:00, mails logged from 11:59:45 on are asked for. The wallet
        // id is read anew at each poll.
        parsed = co_await RepositoryRegistry::instance().walletIntake().newestLoggedCaptureSince(
            FFAppState::instance().currentWalletId(), demoStartedAt_->addSecs(-kEarlierSeconds));
    } catch (const std::exception& e) {
        // parsed stays empty, the phase stays Waiting and the timer keeps running, so the next
        // tick tries again.
        logLine(kTag, QStringLiteral("poll failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    // Cleared before the return below; otherwise one poll without a result would block those that
    // follow.
    polling_ = false;
    // Only a poll of a demo still waiting counts.
    if (!parsed || demoPhase_ != TryDemoPhase::Waiting) co_return;
    // The timer runs until a capture is found, so it is stopped here, before the phase changes to
    // Logged.
    pollTimer_.stop();
    logFirebaseEvent(QStringLiteral("email_capture_demo_logged"));
    demoPhase_ = TryDemoPhase::Logged;
    // May be empty when the mail held no transaction; the phase is still Logged, and the page has
    // a line without a summary for that.
    loggedSummary_ = summaryOf(*parsed);
    emit demoChanged();
}

void OnBoardingEmailCaptureWidgetState::onApplicationStateChanged(AppLifecycle::State state) {
    // Only a change into Resumed from another state counts. lifecycle_ starts as Resumed, so a
    // first Resumed signal is not taken for a return.
    const bool resumed = state == AppLifecycle::State::Resumed && lifecycle_ != AppLifecycle::State::Resumed;
    lifecycle_ = state;
    // The user typically comes back from the mail program here, so the page asks at once instead
    // of waiting up to 3 s for the next tick.
    if (resumed && demoPhase_ == TryDemoPhase::Waiting) startTask(pollForCapture(), kTag);
}

void OnBoardingEmailCaptureWidgetState::tryAgain() {
    // A waiting demo is left alone, as its timer is still running; in Logged it has already been
    // stopped.
    if (demoPhase_ != TryDemoPhase::Logged) return;
    demoPhase_ = TryDemoPhase::Idle;
    // demoStartedAt_ can stay: polls need the Waiting phase, and tryNow() sets a new time on
    // entering it.
    loggedSummary_.reset();
    emit demoChanged();
}

// Neither the address nor the demo is checked, so a failed alias request does not hold the user on
// this step.
bool OnBoardingEmailCaptureWidgetState::submit() { return goOn({}); }
