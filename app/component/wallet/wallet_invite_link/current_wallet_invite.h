#pragma once

#include <QJsonObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_invites.h"

// The invitation into the current wallet that the invite-link sheets write: the wallet's
// id (0 without one) and name from the app state, open, with the inviter's display name
// (none when empty).
QJsonObject currentWalletInviteRow(const QString& userName);

// The signed-in user's open invitation of the current wallet: the first one already on
// the backend, so opening a sheet again hands out the same link, else a new one written
// with currentWalletInviteRow. Throws when the read or the write fails.
QCoro::Task<WalletInvitesRow> ownCurrentWalletInvite(QString userName);
