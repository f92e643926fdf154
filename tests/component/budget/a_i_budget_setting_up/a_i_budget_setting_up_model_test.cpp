/*
 * Checks that the model starts on step 1 and that its waits add up to the expected start times:
 * 5000, then three times 7500, reach 27500 ms.
 */
#include <gtest/gtest.h>

#include "component/budget/a_i_budget_setting_up/a_i_budget_setting_up_model.h"

TEST(AIBudgetSettingUpModel, StepsFollowTheirScheduleAndEndOnTheLast) {
    AIBudgetSettingUpModel model;
    EXPECT_EQ(model.step(), 1);
    EXPECT_EQ(model.stepKey(), "f0jox3wv");
    // Shown from 0, 5, 12.5, 20 and 27.5 s.
    int at = 0;
    QList<int> starts{0};
    for (int step = 1; step < AIBudgetSettingUpModel::kLastStep; ++step) starts << (at += AIBudgetSettingUpModel::waitAfterStep(step));
    EXPECT_EQ(starts, (QList<int>{0, 5000, 12500, 20000, 27500}));
}
