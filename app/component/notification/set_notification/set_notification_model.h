#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/profile.h"
#include "kivo/model/kivo_model.h"

// The reminder sheet's model: whether notifications are allowed, whether the question
// card was answered (or found answered at open), the device's time zone and the
// signed-in user's profile rows read at open.
class SetNotificationModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}

    bool permissionGranted = false;
    bool permissionAnswered = false;
    std::optional<QString> timeZoneName;
    std::optional<QList<ProfileRow>> profileRows;
};
