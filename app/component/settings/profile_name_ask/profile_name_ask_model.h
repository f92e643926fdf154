#pragma once

#include <memory>

#include "component/onboarding/onboarding_text_answer/onboarding_text_answer.h"
#include "kivo/model/kivo_model.h"

// The name dialog's field: made once, from the first profile read, so a later read
// never replaces what the user typed. Empty after trimming is refused.
class ProfileNameAskModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override { name_.reset(); }

    bool filled() const { return name_ != nullptr; }
    void fill(const QString& storedName) {
        if (filled()) return;
        // "Field should not be empty."
        name_ = std::make_unique<OnboardingTextAnswer>(QStringLiteral("hq31qkuw"), nullptr,
                                                       OnboardingTextAnswer::Blank::Refused);
        name_->preset(storedName);
    }
    OnboardingTextAnswer* name() const { return name_.get(); }

private:
    std::unique_ptr<OnboardingTextAnswer> name_;
};
