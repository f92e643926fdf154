#pragma once

#include <QString>

// The text shared with a wallet invitation link: two lines in the language of the code
// (exact, case-sensitive: "zh_Hans", "zh_Hant"; any other code gives English), then
// the link.
QString formatInviteMessage(const QString& link, const QString& languageCode);
