#pragma once

#include <QList>
#include <optional>

#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "kivo/model/kivo_model.h"

// What the copy sheet has loaded and chosen; each is none until it is known.
class CopyCategoryModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        selectedWalletId.reset();
        walletRows.reset();
        categoryRows.reset();
    }

    std::optional<qint64> selectedWalletId;
    std::optional<QList<WalletViewWithMembersRow>> walletRows;
    // The chosen wallet's categories, both kinds, as the last copy read them.
    std::optional<QList<CategoryRow>> categoryRows;
};
