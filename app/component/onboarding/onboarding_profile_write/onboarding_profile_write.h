#pragma once

#include <QJsonObject>
#include <qcoro/qcorotask.h>

// Writes the values to the signed-in user's profile. Offline nothing is sent and the
// offline text says why; a failed write says the answers were not saved (or, when the
// connection went meanwhile, the offline text). Either gives false, so the caller keeps
// what was typed and stays.
QCoro::Task<bool> writeProfileAnswers(QJsonObject values);
