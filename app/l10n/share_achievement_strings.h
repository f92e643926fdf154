#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the share achievement card and of sharing its picture, written in code.
// `kind` is the card's kind: "savings", "challenge", "loan_lent", "loan_borrowed" or
// "debt".
class ShareAchievementStrings {
public:
    static QString headline(const QString& kind, bool completed, const FFLocalizations& l = FFLocalizations::of());
    // "Check out my savings progress for <goal>!"
    static QString shareText(const QString& kind, const QString& goalTitle,
                             const FFLocalizations& l = FFLocalizations::of());
    // "my goal": the title of a goal without one.
    static QString myGoal(const FFLocalizations& l = FFLocalizations::of());
    // "of <target amount>"
    static QString ofTarget(const QString& amountText, const FFLocalizations& l = FFLocalizations::of());
    // "Completed in <n> days"
    static QString completedIn(int days, const FFLocalizations& l = FFLocalizations::of());
    // "<n> days to go"
    static QString daysToGo(int days, const FFLocalizations& l = FFLocalizations::of());
    // The card could not be turned into a picture.
    static QString pictureFailed(const FFLocalizations& l = FFLocalizations::of());
    // The share dialog's button that saves the picture, and its failure.
    static QString savePicture(const FFLocalizations& l = FFLocalizations::of());
    static QString saveFailed(const FFLocalizations& l = FFLocalizations::of());
};
