#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The switches of the backend table remote_config that pages read themselves (apart
// from the remote-configuration service): the true_false of the first row of the item;
// none when there is no row or no value. Fails when the backend cannot be reached.
QCoro::Task<std::optional<bool>> queryRemoteConfigFlag(QString item);
