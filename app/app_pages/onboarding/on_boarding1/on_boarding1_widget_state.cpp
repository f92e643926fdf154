#include "app_pages/onboarding/on_boarding1/on_boarding1_widget_state.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"

OnBoarding1WidgetState::OnBoarding1WidgetState(QObject* parent) : OnboardingPageState(OnboardingStep::onBoarding1, parent) {
    connect(this, &OnboardingPageState::parametersChanged, this, [this] {
        if (!nameEdited_) {
            name_ = received(QStringLiteral("prefilledName")).value_or(QString());
            emit nameChanged();
        }
    });
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        if (nameEdited_) nameError_ = _textControllerValidator(name_);
        emit nameChanged();
    });
}

void OnBoarding1WidgetState::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    nameEdited_ = true;
    nameError_ = _textControllerValidator(name_);
    emit nameChanged();
}

bool OnBoarding1WidgetState::submit() {
    nameEdited_ = true;
    nameError_ = _textControllerValidator(name_);
    emit nameChanged();
    if (!nameError_.isEmpty()) return false;
    OnboardingInputs inputs;
    inputs.answers.insert(QStringLiteral("profileName"), name_);
    return goOn(inputs);
}

QString OnBoarding1WidgetState::_textControllerValidator(const QString& text) {
    // "Field should not be empty."; a name of blanks passes.
    return text.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("9nk47pey")) : QString();
}
