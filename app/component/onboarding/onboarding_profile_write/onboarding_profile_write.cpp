/*
 * Saves onboarding answers to the profile and reports the result as a bool, so callers need not
 * handle the std::exception of a failed write. Connectivity is looked at twice: before the write
 * and again after a failure.
 */
#include "component/onboarding/onboarding_profile_write/onboarding_profile_write.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/onboarding_strings.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

QCoro::Task<bool> writeProfileAnswers(QJsonObject values) {
    if (!ensureOnline()) co_return false;
    try {
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), std::move(values));
        co_return true;
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[onboarding]"), QStringLiteral("profile not written: ") + QString::fromUtf8(e.what()));
    }
    // The connection is checked afresh because it may have dropped since the first check; that
    // decides which of the two messages fits.
    showAppSnackBar(ConnectivityService::instance().isConnected() ? OnboardingStrings::answersNotSaved()
                                                                  : FFLocalizations::of().getText(QStringLiteral("er4f237b")));
    co_return false;
}
