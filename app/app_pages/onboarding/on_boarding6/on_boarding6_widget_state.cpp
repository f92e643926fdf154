#include "app_pages/onboarding/on_boarding6/on_boarding6_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/onboarding_strings.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

using namespace Qt::StringLiterals;

namespace {

// The first five store their label in the language shown when tapped; "Nothing right
// now" stores one space.
OnboardingChoiceList* cutBackChoices() {
    return new OnboardingChoiceList({OnboardingChoice::labelled([] { return OnboardingStrings::coffee(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::diningOut(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::subscriptions(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::onlineShopping(); }),
                                     OnboardingChoice::labelled([] { return OnboardingStrings::foodDelivery(); }),
                                     OnboardingChoice::fixed(u"8j06ii5p"_s, u" "_s)},
                                    u"xqtgys59"_s, u"rb3my12t"_s, u"1z9xmf4i"_s);
}

QJsonValue orNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null); }

}  // namespace

OnBoarding6WidgetState::OnBoarding6WidgetState(QObject* parent)
    : OnboardingQuestionState(OnboardingStep::onBoarding6, u"reduceSpending"_s, cutBackChoices(), parent) {}

QCoro::QmlTask OnBoarding6WidgetState::saveTask() { return save(); }

QCoro::Task<void> OnBoarding6WidgetState::save() {
    if (saving_ || !choices()->validate()) co_return;
    // Offline nothing is sent: the offline text says why.
    if (!ensureOnline()) co_return;
    const OnboardingInputs inputs = inputsWithAnswer();
    QJsonObject values;
    values.insert(u"name"_s, orNull(received(u"profileName"_s)));
    values.insert(u"marketing_source"_s, orNull(received(u"marketingSource"_s)));
    values.insert(u"financial_goal"_s, orNull(received(u"financialGoal"_s)));
    values.insert(u"reduce_spending"_s, choices()->answer());
    values.insert(u"user_job"_s, orNull(received(u"userJob"_s)));
    values.insert(u"financial_problem"_s, orNull(received(u"financialProblem"_s)));
    saving_ = true;
    QPointer<OnBoarding6WidgetState> self(this);
    bool written = false;
    try {
        co_await RepositoryRegistry::instance().profile().updateOnlineMirrored(signedInUserId(), values);
        written = true;
    } catch (const std::exception& e) {
        logLine(u"[onboarding]"_s, u"profile answers not written: "_s + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    saving_ = false;
    if (!written) {
        showAppSnackBar(ConnectivityService::instance().isConnected() ? OnboardingStrings::answersNotSaved()
                                                                      : FFLocalizations::of().getText(u"er4f237b"_s));
        co_return;
    }
    goOn(inputs);
}
