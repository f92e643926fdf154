#pragma once

#include "backend/supabase/database/tables/chat_history_with_input_view.h"

// A chat row shown before the next fetch confirms it; `sequence` orders it against the
// fetches and the other local rows.
struct LocalChatRow {
    ChatHistoryWithInputViewRow row{QJsonObject()};
    int sequence = 0;
};
