/*
 * Adapts the shared category delete flow to a subcategory: the row set through the property
 * supplies the id and wallet, and the overrides pass these and the deletion to the base class.
 */
#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/subcategory_view.h"
#include "component/category/category_form/category_delete_state.h"
#include "component/category/confirm_delete_subcategory/confirm_delete_subcategory_model.h"

// Asks before a subcategory is deleted; the backend takes its transactions with it.
class ConfirmDeleteSubcategoryWidgetState : public CategoryDeleteState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap subcategory READ subcategory WRITE setSubcategory NOTIFY subcategoryChanged)
public:
    explicit ConfirmDeleteSubcategoryWidgetState(QObject* parent = nullptr) : CategoryDeleteState(parent) {}
    QVariantMap subcategory() const { return row_.data().toVariantMap(); }
    void setSubcategory(const QVariantMap& row);

signals:
    void subcategoryChanged();

protected:
    // Unlike the category dialog, no title is held back here; the row's own id decides.
    std::optional<qint64> rowId() const override { return row_.subcategoryId(); }
    qint64 walletId() const override;
    QCoro::Task<void> remove(qint64 id) override;

private:
    // Starts as an empty object, so the getters work before a row is set.
    SubcategoryViewRow row_{QJsonObject()};
    PageModel<ConfirmDeleteSubcategoryModel> _model;
};
