#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "backend/supabase/database/tables/dovra_personality.h"
#include "backend/supabase/database/tables/profile.h"
#include "kivo/model/kivo_model.h"

// The selection dialog's choice and what it loaded: the highlighted personality, the
// custom texts shown and saved for the custom personality, every personality's texts
// and the user's profile row. Nothing here is stored before Confirm.
class DovraPersonalitySelectionModel : public KivoModel {
public:
    int selectedPersonalityId = 0;
    std::optional<QString> customMood;
    std::optional<QString> customResponseTone;
    std::optional<QList<DovraPersonalityRow>> personalityRows;
    std::optional<QList<ProfileRow>> profileRows;

    void initState(const ModelContext&) override {}
    void dispose() override {}
};
