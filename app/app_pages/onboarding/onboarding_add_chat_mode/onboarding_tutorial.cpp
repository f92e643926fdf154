/*
 * Computes the tutorial's next position from the present one and stores nothing, so the caller
 * must keep the result. A full run goes text 0, text 1, voice 2, image 3, continue 4.
 */
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_tutorial.h"

namespace OnboardingTutorial {

Position afterReply(const Position& at, InputKind kind, bool succeeded, const QString& intent) {
    if (!succeeded || intent != u"add_transaction") return at;
    switch (kind) {
    case InputKind::Text:
        if (at.inputMode != u"text") return at;
        if (at.step == 0) return {QStringLiteral("text"), 1};
        if (at.step == 1) return {QStringLiteral("voice"), 2};
        return at;
    case InputKind::Voice:
        // The step counts logged entries, so with voice skipped a picture leads from image 2 to
        // continue 3.
        return at.inputMode == u"voice" ? Position{QStringLiteral("image"), at.step + 1} : at;
    case InputKind::Picture:
        return at.inputMode == u"image" ? Position{QStringLiteral("continue"), at.step + 1} : at;
    }
    return at;
}

Position afterSkip(const Position& at) {
    if (at.inputMode == u"voice") return {QStringLiteral("image"), at.step};
    if (at.inputMode == u"image") return {QStringLiteral("continue"), at.step};
    return at;
}

}  // namespace OnboardingTutorial
