#pragma once

#include <QList>

#include "backend/schema/structs/wallet_data_struct.h"
#include "kivo/model/kivo_model.h"

// The wallet order sheet's list: what it shows and saves, in display order, and the
// list the last drop gave.
class WalletRearrangeModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        wallets.clear();
        lastReorderResult.clear();
    }
    void addToWallets(const WalletDataStruct& item) { wallets.append(item); }

    QList<WalletDataStruct> wallets;
    QList<WalletDataStruct> lastReorderResult;
};
