#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Opens a link with the desktop's handler of its scheme: the desktop entry that
// mimeapps.list names for "x-scheme-handler/<scheme>", else the first entry that
// declares that type, looked up in XDG_DATA_HOME and then XDG_DATA_DIRS. Its Exec line
// runs without a shell, the link as one argument in place of %u, so nothing in a link
// can become a command. Without such an entry the link goes to QDesktopServices.
namespace DesktopLinkOpener {

bool open(const QUrl& link);
// The command line the scheme's entry would run (empty when there is none), for tests.
QStringList commandFor(const QUrl& link);

}  // namespace DesktopLinkOpener
