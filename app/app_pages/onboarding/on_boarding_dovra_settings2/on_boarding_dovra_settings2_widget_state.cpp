#include "app_pages/onboarding/on_boarding_dovra_settings2/on_boarding_dovra_settings2_widget_state.h"

#include <QJsonObject>

#include "app_state.h"

using namespace Qt::StringLiterals;

namespace {

// Each language is shown and stored in its own writing, whatever the interface language.
OnboardingChoiceList* replyLanguages() {
    QList<OnboardingChoice> choices;
    for (const QString& language :
         {u"English"_s, u"Tiếng Việt"_s, u"中文 (简体)"_s, u"中文 (繁體)"_s, u"Español"_s, u"日本語 (にほんご)"_s,
          u"한국어"_s, u"हिंदी, हिन्दी"_s, u"Français"_s, u"Bahasa Indonesia"_s})
        choices.append(OnboardingChoice::labelled([language] { return language; }));
    // "Other", its hint "Português" and "Field should not be empty."
    return new OnboardingChoiceList(choices, u"dobm0iiz"_s, u"5h2n4nh7"_s, u"8w19e62b"_s);
}

}  // namespace

OnBoardingDovraSettings2WidgetState::OnBoardingDovraSettings2WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::dovraSettings2, u"dovraLanguage"_s, replyLanguages(), parent) {}

QJsonObject OnBoardingDovraSettings2WidgetState::profileValues() const {
    QJsonObject values;
    values.insert(u"dovra_personality_id"_s, FFAppState::instance().dovraMoodId());
    values.insert(u"dovra_language"_s, choices()->answer());
    return values;
}
