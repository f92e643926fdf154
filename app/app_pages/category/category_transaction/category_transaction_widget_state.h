#pragma once

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app_pages/category/category_transaction/category_transactions_page_state.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/supabase/database/tables/category_view.h"

// The transactions of one category in the app-wide period, with their breakdown by
// subcategory. The page is given category rows (several when wallets are combined and
// one title stands for a category in each); it lists them as one category, and its
// header, chart and edit button follow the first.
class CategoryTransactionWidgetState : public CategoryTransactionsPageState {
    Q_OBJECT
    QML_ELEMENT
    // The route's rows as column maps.
    Q_PROPERTY(QVariantList category READ category WRITE setCategory NOTIFY headerChanged)
    // Per line: title, sumText, shareText.
    Q_PROPERTY(QVariantList breakdownLines READ breakdownLines NOTIFY rowsChanged)
public:
    explicit CategoryTransactionWidgetState(QObject* parent = nullptr) : CategoryTransactionsPageState(parent) {}

    QVariantList category() const { return categoryMaps_; }
    void setCategory(const QVariantList& rows);
    const QList<CategoryViewRow>& categoryRows() const { return rows_; }
    QList<qint64> categoryIds() const;

    bool missing() const override { return rows_.isEmpty(); }
    QString headerTitle() const override;
    QString headerIconUrl() const override;
    bool showEditButton() const override;
    int totalsMinFontSize() const override { return 12; }

    QVariantList breakdownLines() const { return breakdownLines_; }
    const QList<SubcategoryDataStruct>& breakdown() const { return breakdown_; }

    // The edit button: the first category's detail page, in place of this one.
    Q_INVOKABLE void edit();
    // A breakdown line: that subcategory's transactions.
    Q_INVOKABLE void tapBreakdownLine(int index);
    // "Subcategories", the breakdown's heading, in the language given.
    Q_INVOKABLE QString breakdownHeading(const QString& languageCode) const;

    QCoro::Task<QList<InputViewRow>> queryRows(QDateTime start, QDateTime end) override;

protected:
    QString screenName() const override { return QStringLiteral("CategoryTransaction"); }
    std::optional<QString> categoryType() const override { return rows_.isEmpty() ? std::nullopt : rows_.first().type(); }
    void rowsArrived() override;

private:
    QVariantList categoryMaps_;
    QList<CategoryViewRow> rows_;
    QList<SubcategoryDataStruct> breakdown_;
    QVariantList breakdownLines_;
};
