/*
 * Holds a text and its error, where edited_ decides whether the error may show: typing or
 * validate() sets it, and preset() leaves it alone.
 */
#include "component/onboarding/onboarding_text_answer/onboarding_text_answer.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"

OnboardingTextAnswer::OnboardingTextAnswer(QString errorKey, QObject* parent, Blank blank)
    : QObject(parent), errorKey_(std::move(errorKey)), blank_(blank) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        // The error is stored already translated, so a language change must look it up again.
        if (edited_) error_ = check();
        emit changed();
    });
}

void OnboardingTextAnswer::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    edited_ = true;
    error_ = check();
    emit changed();
}

void OnboardingTextAnswer::preset(const QString& text) {
    // A later preset may replace an earlier one, but not a text the user has edited or Continue
    // has checked.
    if (edited_ || text == text_) return;
    text_ = text;
    emit changed();
}

bool OnboardingTextAnswer::validate() {
    edited_ = true;
    error_ = check();
    emit changed();
    return error_.isEmpty();
}

QString OnboardingTextAnswer::check() const {
    // Two spaces are empty under Blank::Refused but pass under Blank::Passes.
    const bool empty = blank_ == Blank::Refused ? text_.trimmed().isEmpty() : text_.isEmpty();
    return empty ? FFLocalizations::of().getText(errorKey_) : QString();
}
