#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/category/category_transaction/category_transactions_page_state.h"
#include "backend/schema/structs/subcategory_data_struct.h"

// The transactions of one subcategory in the app-wide period. The page is given a
// breakdown line's subcategory, which may stand for the subcategories of one name in
// several wallets (its idList); it lists all of them.
class SubcategoryTransactionWidgetState : public CategoryTransactionsPageState {
    Q_OBJECT
    QML_ELEMENT
    // The subcategory as its serialised record, as the route carries it.
    Q_PROPERTY(QString subcategory READ subcategoryText WRITE setSubcategoryText NOTIFY headerChanged)
public:
    explicit SubcategoryTransactionWidgetState(QObject* parent = nullptr) : CategoryTransactionsPageState(parent) {}

    QString subcategoryText() const { return text_; }
    void setSubcategoryText(const QString& text);
    // Its idList, else its id when not 0, else none.
    QList<qint64> subcategoryIds() const;

    bool missing() const override { return !subcategory_.has_value(); }
    QString headerTitle() const override;
    QString headerIconUrl() const override;
    int totalsMinFontSize() const override { return 10; }

    QCoro::Task<QList<InputViewRow>> queryRows(QDateTime start, QDateTime end) override;

protected:
    QString screenName() const override { return QStringLiteral("SubcategoryTransaction"); }
    std::optional<QString> categoryType() const override;

private:
    QString text_;
    std::optional<SubcategoryDataStruct> subcategory_;
};
