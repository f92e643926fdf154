#pragma once

#include <QString>

// The text shared with a challenge invitation link: two lines in the language of the
// code (exact, case-sensitive: "zh_Hans", "zh_Hant"; any other code gives English),
// then the link on its own line.
QString formatChallengeInviteMessage(const QString& link, const QString& languageCode);
