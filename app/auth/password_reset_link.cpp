/*
 * Recognises a password-reset link and opens its recovery session in the background. The address
 * and fragment are checked at once, so the caller learns whether the link was taken, not whether
 * the session opened. A refusal reaches the user as a snack bar.
 */
#include "auth/password_reset_link.h"

#include <QUrl>
#include <QUrlQuery>

#include "auth/auth_error_text.h"
#include "backend/supabase/supa_flow.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "platform/build_settings/build_settings.h"

namespace {

// Takes the link by value, so the coroutine keeps its own copy after the caller has returned.
QCoro::Task<void> openRecoverySession(QUrl link) {
    if (co_await SupaFlow::client().handleAuthLink(link)) co_return;
    // An expired or used link: say so rather than leave the user waiting.
    const QUrlQuery fields(link.fragment());
    const QString reason = fields.queryItemValue(QStringLiteral("error_description"), QUrl::FullyDecoded);
    const QString code = fields.queryItemValue(QStringLiteral("error_code"), QUrl::FullyDecoded);
    // A coded refusal gets its specific text; the 403 is set here, not read from the link. Without
    // a code, the reason is only logged and the general expired-link text is shown.
    if (!code.isEmpty()) {
        showAppSnackBar(authErrorText(BackendError(403, code, reason)));
        co_return;
    }
    if (!reason.isEmpty()) logLine(QStringLiteral("[auth]"), QStringLiteral("reset link refused: ") + reason);
    showAppSnackBar(AuthStrings::errorPrefix() + AuthStrings::linkExpired());
}

}  // namespace

bool handlePasswordResetLink(const QString& link) {
    const QUrl url(link);
    const BuildSettings& settings = BuildSettings::instance();
    // Only the app's own reset address may hand a session to this device.
    if (url.scheme() != QLatin1String("https") || url.host().toLower() != settings.webHost.toLower() ||
        url.path() != QLatin1String("/updatePassword"))
        return false;
    const QUrlQuery fields(url.fragment());
    // A refused link carries "error" instead of a token and must be accepted too, or its message
    // would never be shown.
    if (!fields.hasQueryItem(QStringLiteral("access_token")) && !fields.hasQueryItem(QStringLiteral("error")))
        return false;
    startTask(openRecoverySession(url), QStringLiteral("[auth]"));
    return true;
}
