#pragma once

#include <QString>

// The chat tutorial's small state machine: which input the page offers ("text",
// "voice", "image", "continue") and how many steps ended with a logged entry. Only
// entries logged from the offered input, or that input's skip link, move it.
namespace OnboardingTutorial {

enum class InputKind { Text, Voice, Picture };

struct Position {
    QString inputMode = QStringLiteral("text");
    int step = 0;
    bool operator==(const Position&) const = default;
};

// Where the tutorial stands after a parse reply of that kind: an "add_transaction"
// reply of a call that succeeded moves it on; an edit, a delete, another intent or a
// failure leaves it where it was.
Position afterReply(const Position& at, InputKind kind, bool succeeded, const QString& intent);

// After the skip link of the offered input: voice to image, image to continue, the
// step unchanged. Anywhere else nothing moves.
Position afterSkip(const Position& at);

}  // namespace OnboardingTutorial
