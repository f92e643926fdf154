#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts the chat page writes into its answers and dialogs, in the ten languages; each
// member gives the text in the language of the given localizations.
class ChatStrings {
public:
    static QString greeting(const FFLocalizations& l = FFLocalizations::of());
    static QString recurringPageOpened(const FFLocalizations& l = FFLocalizations::of());
    static QString manualEntryPrompt(const FFLocalizations& l = FFLocalizations::of());
    static QString manualEntry(const FFLocalizations& l = FFLocalizations::of());
    static QString transactionSaveFailed(const FFLocalizations& l = FFLocalizations::of());
    static QString aiTimeout(const FFLocalizations& l = FFLocalizations::of());
    // The answer to an edit or delete that names no entry this chat logged.
    static QString entryNotFound(const FFLocalizations& l = FFLocalizations::of());
    // The rows standing for a message queued offline: the assistant's waiting and failed
    // answers, and the user's photo and voice note.
    static QString pendingWaitingReply(const FFLocalizations& l = FFLocalizations::of());
    static QString pendingFailedReply(const FFLocalizations& l = FFLocalizations::of());
    static QString pendingPhoto(const FFLocalizations& l = FFLocalizations::of());
    static QString pendingVoiceNote(const FFLocalizations& l = FFLocalizations::of());
    // A message that could neither be sent nor kept for later; it stays in the field.
    static QString notQueued(const FFLocalizations& l = FFLocalizations::of());
};
