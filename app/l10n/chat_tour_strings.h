#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the chat page's first-entry tour and of its question chips written in code,
// each in the ten languages.
class ChatTourStrings {
public:
    // The message field's step: "Just type it naturally", its text and three example
    // entries ("coffee 5", "shopping 200 yesterday", "salary 3000").
    static QString typeTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString typeText(const FFLocalizations& l = FFLocalizations::of());
    static QString exampleCoffee(const FFLocalizations& l = FFLocalizations::of());
    static QString exampleShopping(const FFLocalizations& l = FFLocalizations::of());
    static QString exampleSalary(const FFLocalizations& l = FFLocalizations::of());
    // The microphone's step: "Or just say it".
    static QString sayTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString sayText(const FFLocalizations& l = FFLocalizations::of());
    // The camera's step: "Or snap a receipt".
    static QString snapTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString snapText(const FFLocalizations& l = FFLocalizations::of());
    // The question chips' coach mark: "Ask Dovra anything", its text and "Got it".
    static QString askTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString askText(const FFLocalizations& l = FFLocalizations::of());
    static QString gotIt(const FFLocalizations& l = FFLocalizations::of());
    // The chips' last two questions.
    static QString recurringQuestion(const FFLocalizations& l = FFLocalizations::of());
    static QString capabilityQuestion(const FFLocalizations& l = FFLocalizations::of());
};
