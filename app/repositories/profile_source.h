#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile.h"
#include "kivo/util/stream.h"

// Where the signed-in user's profile row is read: the local database or the backend.
class ProfileSource {
public:
    virtual ~ProfileSource() = default;

    virtual QCoro::Task<std::optional<ProfileRow>> queryCurrent(QString userId) = 0;
    // The row now and again after every change the source learns of.
    virtual Stream<std::optional<ProfileRow>> watchCurrent(QString userId) = 0;
};
