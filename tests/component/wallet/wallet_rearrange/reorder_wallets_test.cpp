/*
 * Drops wallets inside a four-item list and reads the new order back as a string of names. Each
 * case checks the returned list, its sequences and the caller's own list, so a drop that changes
 * nothing is covered along with real moves.
 */
#include <gtest/gtest.h>

#include "component/wallet/wallet_rearrange/reorder_wallets.h"

// The arithmetic of a drop: the new index counts the dragged item's old place, and the
// result is renumbered 0 to n-1 whatever sequences came in.
namespace {

QList<WalletDataStruct> walletsNamed(const QString& names, QList<qint64> sequences = {}) {
    QList<WalletDataStruct> list;
    for (qsizetype i = 0; i < names.size(); ++i) {
        WalletDataStruct w;
        w.id = i + 1;
        w.name = QString(names[i]);
        w.sequence = sequences.value(i, i);
        list.append(w);
    }
    return list;
}

TEST(ReorderWalletsTest, ADropLandsBeforeTheItemAtTheNewIndexAndRenumbers) {
    struct Case { int from; int to; const char* order; };
    // For {0, 3}, taking A out shifts the target to 2, so A lands behind C: BCAD. {0, 1} points
    // just behind A itself, and 7 lies outside the list, so both keep ABCD.
    for (const Case& c : {Case{0, 3, "BCAD"}, Case{3, 0, "DABC"}, Case{1, 4, "ACDB"}, Case{2, 2, "ABCD"},
                          Case{0, 1, "ABCD"}, Case{7, 0, "ABCD"}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // The tie and the gap in these sequences mean that 0, 1, 2, 3 in the result must come from
        // renumbering, in the cases without a move too.
        QList<WalletDataStruct> list = walletsNamed("ABCD", {0, 0, 5, 5});
        const QList<WalletDataStruct> result = reorderWallets(list, c.from, c.to);
        QString order;
        for (qsizetype i = 0; i < result.size(); ++i) {
            order += result[i].name();
            EXPECT_EQ(result[i].sequence(), i);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(list.size(), 4);
        EXPECT_EQ(list[0].name(), result[0].name()) << "the given list is reordered in place too";
    }
}

}  // namespace
