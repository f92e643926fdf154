#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

class RepositoryRegistry;

// A wallet's forwarding alias: the local part of the address whose mail the backend
// logs as the wallet's transactions. Only the backend makes it, on the first request.
class CaptureAliasRepository {
public:
    explicit CaptureAliasRepository(RepositoryRegistry& registry);

    // The alias, made when the wallet has none; none when the backend answers with
    // anything but a non-empty text. Throws when the request fails.
    QCoro::Task<std::optional<QString>> getOrCreateAlias(qint64 walletId);

private:
    BackendSource backend_;
};
