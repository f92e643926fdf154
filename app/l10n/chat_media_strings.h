#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the chat page's voice notes and receipt photos, in the ten languages.
class ChatMediaStrings {
public:
    static QString microphonePermissionRequired(const FFLocalizations& l = FFLocalizations::of());
    // The recorder's own refusal when the permission is gone by the time it starts.
    static QString recordPermissionMissing(const FFLocalizations& l = FFLocalizations::of());
    // What the microphone button says on a device without an audio input.
    static QString noMicrophone(const FFLocalizations& l = FFLocalizations::of());
    static QString audioTooLongTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString audioTooLongMessage(const FFLocalizations& l = FFLocalizations::of());
    // The answer to a voice note in which nothing was heard.
    static QString nothingHeard(const FFLocalizations& l = FFLocalizations::of());
    // Transcription refused with status 403, and any other failure.
    static QString aiBlockedInLocation(const FFLocalizations& l = FFLocalizations::of());
    static QString serverIssues(const FFLocalizations& l = FFLocalizations::of());
    static QString invalidReceiptImage(const FFLocalizations& l = FFLocalizations::of());
    static QString photoUploadFailed(const FFLocalizations& l = FFLocalizations::of());
};
