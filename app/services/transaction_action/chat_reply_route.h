#pragma once

#include <QString>

// Where the chat carries a parsed reply, by its intent: an entry added, edited or
// deleted; a page or sheet the reply steers to; a question back; an analysis by the
// agent; else the reply's answer as it stands.
enum class ChatReplyRoute {
    CarryOutEntry,
    OpenRecurring,
    Clarify,
    Analyse,
    CreateResource,
    MoveFund,
    Answer,
};

ChatReplyRoute chatReplyRoute(const QString& intent);
