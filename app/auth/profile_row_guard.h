#pragma once

#include <qcoro/qcorotask.h>

// Makes sure the signed-in user has a profile row: when the lookup finds none, inserts
// one with the sign-up columns ("id", "newsletter_subscribe" false, "isInvited", and an
// empty "name" when `withEmptyName`). True when it inserted the row, that is when the
// user's sign-up has not been completed yet. Failures of the lookup or insert pass on.
QCoro::Task<bool> ensureProfileRow(bool withEmptyName);
