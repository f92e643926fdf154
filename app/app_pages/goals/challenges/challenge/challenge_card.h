#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"

// What a challenge's card on the list shows, in the current language: title, goal
// amount, end date, the days left or that it ended, each member's initial and short
// name, and whether the signed-in user (its creator) gets the edit button.
// Keys: challengeId, title, amountText, endDateText, timeText, ended, members
// ({initial, name} each), canEdit.
QVariantMap challengeCard(const ChallengeMembersSavingsViewRow& row, const QDateTime& now, const QString& userId);
