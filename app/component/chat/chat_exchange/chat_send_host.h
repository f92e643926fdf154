#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/wallet_data_struct.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "component/chat/chat_exchange/chat_request.h"
#include "services/rewards/streak_rules.h"

// What a chat's send pipeline reads of the view that drives it, each at the moment it is
// needed: the view keeps the rows it shows and its loads, the pipeline only reads them.
struct ChatSendHost {
    // The rows the view shows, newest first.
    std::function<QList<ChatHistoryWithInputViewRow>()> shownRows;
    // The current wallet's subcategories as the view loaded them.
    std::function<QList<SubcategoryRow>()> subcategories;
    // What the view's loads add to a parse request.
    std::function<ChatRequestContext()> requestContext;
    // Ends once a wallet changed on the open view has its lists loaded.
    std::function<QCoro::Task<void>()> walletListsLoaded;
    // The user's profile row (empty before it arrived).
    std::function<QJsonObject()> profile;
    // The user's wallets, as the move-money sheet lists them.
    std::function<QList<WalletDataStruct>()> wallets;
    // The rows the streak rules read (whether this visit's streak was counted aside).
    std::function<StreakContext()> streak;
    // Voice notes are transcribed in the device's language, queued ones too.
    std::function<QString()> deviceLanguage;
    // The view cannot reach the backend.
    std::function<bool()> offline;
};
