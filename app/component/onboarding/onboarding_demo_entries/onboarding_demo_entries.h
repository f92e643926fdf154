#pragma once

#include <QJsonObject>
#include <QString>
#include <qcoro/qcorotask.h>

// The entries the first-entry step writes as a demonstration: the user's rows of the
// wallet marked is_onboarding. Only these are removed again (by its Retry and by the
// ways-to-add step), so the user's earlier entries, other members' entries and the chat
// history stay.
namespace OnboardingDemoEntries {

// The columns every demonstration row carries.
QJsonObject mark(qint64 walletId, const QString& userId);

// Deletes them on the backend and in the local copy; throws when the backend fails.
QCoro::Task<void> remove(qint64 walletId, QString userId);

}  // namespace OnboardingDemoEntries
