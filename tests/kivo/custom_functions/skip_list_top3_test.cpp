#include <gtest/gtest.h>

#include "kivo/custom_functions/skip_list_top3.h"

// What stands below a podium of three: the fourth item on, in order.
TEST(SkipListTop3Test, KeepsTheItemsFromTheFourthOn) {
    const QList<std::pair<QList<int>, QList<int>>> cases{
        {{}, {}}, {{1}, {}}, {{1, 2, 3}, {}}, {{1, 2, 3, 4}, {4}}, {{5, 4, 3, 2, 1}, {2, 1}}};
    for (const auto& [items, below] : cases) EXPECT_EQ(skipListTop3(items), below) << items.size() << " items";
}
