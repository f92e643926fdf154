#pragma once

#include <QString>

// Opens an address outside the app (a browser, the mail program, another app); when
// nothing on the device opens it, shows the app message given instead, so a tap never
// goes unanswered. True when it opened.
bool openExternalLink(const QString& url, const QString& messageWhenUnopened);
