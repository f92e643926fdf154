#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/category_view.h"
#include "component/category/category_form/category_delete_state.h"
#include "component/category/confirm_delete_category/confirm_delete_category_model.h"

// Asks before a category is deleted; the backend takes its subcategories and
// transactions with it. An Uncategorised category is not deleted.
class ConfirmDeleteCategoryWidgetState : public CategoryDeleteState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap category READ category WRITE setCategory NOTIFY categoryChanged)
public:
    explicit ConfirmDeleteCategoryWidgetState(QObject* parent = nullptr) : CategoryDeleteState(parent) {}
    QVariantMap category() const { return row_.data().toVariantMap(); }
    void setCategory(const QVariantMap& row);

signals:
    void categoryChanged();

protected:
    std::optional<qint64> rowId() const override;
    qint64 walletId() const override;
    QCoro::Task<void> remove(qint64 id) override;

private:
    CategoryViewRow row_{QJsonObject()};
    PageModel<ConfirmDeleteCategoryModel> _model;
};
