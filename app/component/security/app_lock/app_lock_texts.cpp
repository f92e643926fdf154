/*
 * Each text takes the same path: in() turns the language code into an FFLocalizations, which goes
 * to the AppLockStrings function of the same name. No language is remembered here, so each call
 * has to bring its code.
 */
#include "component/security/app_lock/app_lock_texts.h"

#include "l10n/app_lock_strings.h"

namespace {
// Built anew for each call and returned by value, so no two texts share a localizations object.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString AppLockTexts::lockedTitle(const QString& code) { return AppLockStrings::lockedTitle(in(code)); }
QString AppLockTexts::lockedBody(const QString& code) { return AppLockStrings::lockedBody(in(code)); }
QString AppLockTexts::lockedUnavailable(const QString& code) { return AppLockStrings::lockedUnavailable(in(code)); }
QString AppLockTexts::unlock(const QString& code) { return AppLockStrings::unlock(in(code)); }
QString AppLockTexts::appLock(const QString& code) { return AppLockStrings::appLock(in(code)); }
QString AppLockTexts::requireUnlock(const QString& code) { return AppLockStrings::requireUnlock(in(code)); }
QString AppLockTexts::switchHint(const QString& code) { return AppLockStrings::switchHint(in(code)); }
