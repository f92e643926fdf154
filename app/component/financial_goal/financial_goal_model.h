#pragma once

#include <QString>
#include <memory>

#include "component/onboarding/onboarding_text_answer/onboarding_text_answer.h"
#include "kivo/model/kivo_model.h"

// The goal editor's two fields: what the user wants to achieve, and what the assistant
// should remind them to spend less on. Both must not be empty. They are filled once,
// from the first profile read, so a later read never overwrites what was typed.
class FinancialGoalModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override;

    bool filled() const { return goal_ != nullptr; }
    // Makes the fields with the stored texts; does nothing once they exist.
    void fill(const QString& goal, const QString& spending);
    OnboardingTextAnswer* goal() const { return goal_.get(); }
    OnboardingTextAnswer* spending() const { return spending_.get(); }
    // Confirm's check of both fields, each showing its own error.
    bool validate();

private:
    std::unique_ptr<OnboardingTextAnswer> goal_;
    std::unique_ptr<OnboardingTextAnswer> spending_;
};
