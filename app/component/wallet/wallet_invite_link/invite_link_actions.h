#pragma once

#include <QRectF>
#include <QString>

// What the copy and share buttons beside an invite link do: the link to the clipboard
// with "Link copied", or the share sheet with the invitation text in the app's language.
void copyInviteLink(const QString& link);
void shareInviteLink(const QString& link, const QRectF& anchor);
