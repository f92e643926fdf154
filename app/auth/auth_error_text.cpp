/*
 * Turns a refused request into one line for the user. authErrorText() asks knownMessage() for a
 * localised text; when it gets none, it logs the status, code and raw message and falls back to a
 * general text. Both ways the same prefix comes first.
 */
#include "auth/auth_error_text.h"

#include <QRegularExpression>
#include <optional>

#include "kivo/util/log.h"
#include "l10n/auth_strings.h"

namespace {

std::optional<QString> knownMessage(const BackendError& error, const FFLocalizations& l) {
    const QString& code = error.code();
    const QString& message = error.message();
    // Two codes and one message text lead to the same answer, so a refusal that carries neither
    // code is still recognised by its wording.
    if (message.contains(QLatin1String("User already registered")) || code == QLatin1String("user_already_exists") ||
        code == QLatin1String("email_exists"))
        return AuthStrings::emailInUse(l);
    if (code == QLatin1String("invalid_credentials")) return AuthStrings::invalidCredentials(l);
    if (code == QLatin1String("weak_password")) {
        // The backend says how long a password must be; the number is all we take.
        static const QRegularExpression number(QStringLiteral("\\d+"));
        // The first run of digits counts: "at least 8 characters" gives 8. Without digits the
        // refusal ends in the general text and the log.
        const QRegularExpressionMatch found = number.match(message);
        if (found.hasMatch()) return AuthStrings::passwordTooShort(found.captured().toInt(), l);
        return std::nullopt;
    }
    if (code == QLatin1String("email_address_invalid") ||
        (code == QLatin1String("validation_failed") && message.contains(QLatin1String("email"), Qt::CaseInsensitive)))
        return AuthStrings::invalidEmail(l);
    if (code == QLatin1String("otp_expired")) return AuthStrings::linkExpired(l);
    if (code == QLatin1String("same_password")) return AuthStrings::samePassword(l);
    if (error.status() == 429 || (code.startsWith(QLatin1String("over_")) && code.endsWith(QLatin1String("rate_limit"))))
        return AuthStrings::tooManyAttempts(l);
    // Tested last, so status 0 is read as no connection when no case above matched.
    if (error.status() == 0) return AuthStrings::noConnection(l);
    return std::nullopt;
}

}  // namespace

QString authErrorText(const BackendError& error, const FFLocalizations& l) {
    if (const std::optional<QString> known = knownMessage(error, l)) return AuthStrings::errorPrefix(l) + *known;
    logLine(QStringLiteral("[auth]"), QStringLiteral("refused (status %1, code \"%2\"): %3")
                                          .arg(QString::number(error.status()), error.code(), error.message()));
    return AuthStrings::errorPrefix(l) + AuthStrings::somethingWentWrong(l);
}
