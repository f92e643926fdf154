#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the onboarding chat tutorial, each in the ten languages: the
// assistant's scripted messages, the user's skip messages and the field's hints. The
// scripted ones are stored in the chat in the language current when they are written.
class OnboardingChatStrings {
public:
    static QString greetingHello(const FFLocalizations& l = FFLocalizations::of());
    static QString greetingTryFirst(const FFLocalizations& l = FFLocalizations::of());
    // After the first typed entry; `stern` is the sterner personality's wording.
    static QString firstEntryDone(bool stern, const FFLocalizations& l = FFLocalizations::of());
    static QString tryMultiple(const FFLocalizations& l = FFLocalizations::of());
    // After the several-entries step.
    static QString multipleDone(bool stern, const FFLocalizations& l = FFLocalizations::of());
    static QString tryVoice(const FFLocalizations& l = FFLocalizations::of());
    static QString tryReceipt(const FFLocalizations& l = FFLocalizations::of());
    static QString keepGoing(const FFLocalizations& l = FFLocalizations::of());
    // The user's message of each skip link and the assistant's answer to it.
    static QString skipVoice(const FFLocalizations& l = FFLocalizations::of());
    static QString voiceLater(const FFLocalizations& l = FFLocalizations::of());
    static QString skipImage(const FFLocalizations& l = FFLocalizations::of());
    static QString imageLater(const FFLocalizations& l = FFLocalizations::of());
    // The message field's hint: the several-entries example at step 1, else the first.
    static QString hintFirst(const FFLocalizations& l = FFLocalizations::of());
    static QString hintMultiple(const FFLocalizations& l = FFLocalizations::of());
};
