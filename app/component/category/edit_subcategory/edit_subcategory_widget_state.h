/*
 * Adapts the shared category form to subcategories: it keeps a copy of the row being edited,
 * supplies the title-only save, and leaves the icon part of the form empty.
 */
#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/subcategory_view.h"
#include "component/category/category_form/category_form_state.h"
#include "component/category/edit_subcategory/edit_subcategory_model.h"

// The edit-subcategory sheet: renames a subcategory (trimmed title).
class EditSubcategoryWidgetState : public CategoryFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap subcategory READ subcategory WRITE setSubcategory NOTIFY formChanged)
public:
    explicit EditSubcategoryWidgetState(QObject* parent = nullptr) : CategoryFormState(parent) {}

    QVariantMap subcategory() const { return row_.data().toVariantMap(); }
    void setSubcategory(const QVariantMap& row);
    void reset() override;

protected:
    CategoryFormModel& formModel() const override { return *_model; }
    QCoro::Task<bool> write(QString title) override;
    QString emptyTitleMessage() const override;
    // A subcategory has no icon here, and write() sends only the title.
    QString iconBeforePick() const override { return QString(); }

private:
    // Starts as an empty object, so subcategory() gives an empty map until a row is set.
    SubcategoryViewRow row_{QJsonObject()};
    PageModel<EditSubcategoryModel> _model;
};
