#pragma once

#include <QList>
#include <QString>
#include <optional>

// One entry as the category breakdown reads it; the amount is already in the
// currency the totals are shown in.
struct CategorySumEntry {
    std::optional<QString> title;
    QString type;
    std::optional<double> amount;
    std::optional<QString> iconUrl;
    std::optional<qint64> categoryId;
};

// One line of the breakdown: the entries of one type under one trimmed title.
struct CategorySum {
    QString title;
    QString type;
    double total = 0;
    QString icon;
    QList<qint64> categoryIds;  // distinct, in the order first met
};

// Folds the entries into one group per type and trimmed title (so same-named
// categories of several wallets make one group), largest total first; equal totals
// keep the order first met. Entries without a title are skipped; a group's icon is its
// first entry's, or defaultIconUrl when that entry has none.
QList<CategorySum> sumBasedOnUniqueCategoryTitle(const QList<CategorySumEntry>& entries, const QString& defaultIconUrl);
