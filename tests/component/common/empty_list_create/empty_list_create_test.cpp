/*
 * Checks which create page follows from three flags: the first one set wins, in the order savings,
 * loan, challenge, and with none set the debt clearance page is chosen.
 */
#include <gtest/gtest.h>

#include "component/common/empty_list_create/empty_list_create_model.h"

TEST(EmptyListCreate, FirstFlagOnDecidesTheCreatePage) {
    struct Case { bool savings, loan, challenge; const char* route; };
    const Case cases[] = {
        {true, false, false, "CreateSavingsGoal"},  {false, true, false, "CreateLoan"},
        {false, false, true, "CreateChallenge"},    {false, false, false, "CreateDebtClearance"},
        {true, true, true, "CreateSavingsGoal"},    {false, true, true, "CreateLoan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmptyListCreateModel::routeFor(c.savings, c.loan, c.challenge), c.route)
            << c.savings << c.loan << c.challenge;
}
