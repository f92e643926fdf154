/*
 * Fetches its one message by translation key, holding no wording itself.
 */
#include "l10n/reminder_strings.h"

QString ReminderStrings::notificationsUnavailable(const FFLocalizations& l) {
    return l.getText(QStringLiteral("set_notification.notifications_unavailable"));
}
