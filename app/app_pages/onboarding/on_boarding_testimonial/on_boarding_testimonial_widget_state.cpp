/*
 * Starts one background read of the user's name and, on submit, hands on whatever has arrived by
 * then without waiting for it.
 */
#include "app_pages/onboarding/on_boarding_testimonial/on_boarding_testimonial_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/profile_repository.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTag = u"[onboarding testimonial]"_s;
}  // namespace

OnBoardingTestimonialWidgetState::OnBoardingTestimonialWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::testimonial, parent) {}

void OnBoardingTestimonialWidgetState::start() {
    if (started_) return;
    started_ = true;
    startTask(queryProfileName(), kTag);
}

QCoro::Task<void> OnBoardingTestimonialWidgetState::queryProfileName() {
    QPointer<OnBoardingTestimonialWidgetState> self(this);
    const QString userId = signedInUserId();
    try {
        // The backend's row: the local copy need not hold the name yet.
        const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrentAllColumns(userId);
        if (!profile || !self) co_return;
        // A profile without a name stores an empty string, so nameKnown turns true for it as well.
        // A missing row or a failed read leaves profileName_ unset and nameKnown false.
        self->profileName_ = profile->name().value_or(QString());
        emit self->nameKnownChanged();
    } catch (const std::exception& e) {
        // The failure ends here in the log; it does not reach startTask, and Continue works as
        // before.
        logLine(kTag, u"Error querying profile name: "_s + QString::fromUtf8(e.what()));
    }
}

bool OnBoardingTestimonialWidgetState::submit() {
    OnboardingInputs inputs;
    inputs.answers.insert(u"userName"_s, profileName_);
    return goOn(inputs);
}
