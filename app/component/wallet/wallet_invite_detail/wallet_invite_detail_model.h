#pragma once

#include <optional>

#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/wallet_invites.h"
#include "kivo/model/kivo_model.h"

// The invitation dialog's model: the signed-in user's profile, loaded when the dialog
// opens, and the invitation row the insert returned.
class WalletInviteDetailModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        profile.reset();
        createdInvite.reset();
    }

    std::optional<ProfileRow> profile;
    std::optional<WalletInvitesRow> createdInvite;
};
