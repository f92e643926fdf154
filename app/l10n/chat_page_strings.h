#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the chat page's own screen written in code, in the ten languages: the day
// labels of the list, the selection bar and its delete dialog, the empty chat while
// offline, the memory link and the notices of the cards and queued rows.
class ChatPageStrings {
public:
    static QString today(const FFLocalizations& l = FFLocalizations::of());
    static QString yesterday(const FFLocalizations& l = FFLocalizations::of());
    // After the count of selected messages: "2 selected", "1 seleccionado".
    static QString selected(int count, const FFLocalizations& l = FFLocalizations::of());
    static QString messageCopied(const FFLocalizations& l = FFLocalizations::of());
    static QString deleteMessagesTitle(int messageCount, const FFLocalizations& l = FFLocalizations::of());
    // "This will delete 3 messages and 2 transactions. This action cannot be undone."
    static QString deleteMessagesDescription(int messageCount, int transactionCount,
                                             const FFLocalizations& l = FFLocalizations::of());
    static QString deleteMessagesConfirm(const FFLocalizations& l = FFLocalizations::of());
    static QString offlineHistoryTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString offlineHistoryBody(const FFLocalizations& l = FFLocalizations::of());
    static QString memoryLink(const FFLocalizations& l = FFLocalizations::of());
    // A card whose entry was deleted elsewhere.
    static QString transactionGone(const FFLocalizations& l = FFLocalizations::of());
    // A delete of selected messages that stopped on an error.
    static QString deleteFailed(const FFLocalizations& l = FFLocalizations::of());
    static QString discard(const FFLocalizations& l = FFLocalizations::of());
};
