/*
 * Keeps the state of a single-choice question: its cards, the chosen value and an optional
 * free-text field. Labels and values are functions called on demand, so after a language change a
 * signal is enough to refresh the cards. The choice is kept as a value, not an index, and
 * comparing it with kOtherValue decides whether the text field counts.
 */
#include "component/onboarding/onboarding_choice_list/onboarding_choice_list.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"

using namespace Qt::StringLiterals;

// The label key is captured, not its text, so each read looks it up in the current language.
OnboardingChoice OnboardingChoice::fixed(const QString& labelKey, const QString& storedValue) {
    return {[labelKey] { return FFLocalizations::of().getText(labelKey); }, [storedValue] { return storedValue; }};
}

OnboardingChoice OnboardingChoice::labelled(std::function<QString()> label) { return {label, label}; }

OnboardingChoiceList::OnboardingChoiceList(QList<OnboardingChoice> choices, QString otherLabelKey, QString otherHintKey,
                                           QString otherErrorKey, QObject* parent)
    : QObject(parent),
      choices_(std::move(choices)),
      otherLabelKey_(std::move(otherLabelKey)),
      otherHintKey_(std::move(otherHintKey)),
      otherErrorKey_(std::move(otherErrorKey)) {
    if (!otherLabelKey_.isEmpty()) choices_.append(OnboardingChoice::fixed(otherLabelKey_, kOtherValue));
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        // An error message is rebuilt in the new language, but a field nobody has edited or
        // validated stays without one.
        if (otherEdited_) otherError_ = otherCheck();
        emit cardsChanged();
        emit otherTextChanged();
    });
}

QVariantList OnboardingChoiceList::cards() const {
    QVariantList cards;
    for (const OnboardingChoice& choice : choices_) {
        const QString value = choice.value();
        cards.append(QVariantMap{{u"label"_s, choice.label()}, {u"value"_s, value}});
    }
    return cards;
}

void OnboardingChoiceList::setOtherText(const QString& text) {
    // Setting the same text again must not mark an untouched field as edited, which would bring up
    // its error.
    if (text == otherText_) return;
    otherText_ = text;
    otherEdited_ = true;
    otherError_ = otherCheck();
    emit otherTextChanged();
}

QString OnboardingChoiceList::otherHint() const {
    return otherHintKey_.isEmpty() ? QString() : FFLocalizations::of().getText(otherHintKey_);
}

void OnboardingChoiceList::choose(int index) {
    if (index < 0 || index >= choices_.size()) return;
    const QString value = choices_.at(index).value();
    if (value == selected_) return;
    selected_ = value;
    emit selectedValueChanged();
}

// Marks the field as edited, so an empty field that was never touched shows its error from here
// on.
bool OnboardingChoiceList::validate() {
    if (selected_.isEmpty()) return false;
    if (!otherShown()) return true;
    otherEdited_ = true;
    otherError_ = otherCheck();
    emit otherTextChanged();
    return otherError_.isEmpty();
}

QString OnboardingChoiceList::otherCheck() const {
    // "Field should not be empty."; a text of blanks passes.
    return otherText_.isEmpty() ? FFLocalizations::of().getText(otherErrorKey_) : QString();
}
