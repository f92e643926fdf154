#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "backend/supabase/database/tables/category_view.h"
#include "component/category/category_form/category_form_state.h"
#include "component/category/edit_category/edit_category_model.h"

// The edit-category sheet: renames a category and changes its icon. Saving writes
// the trimmed title and the shown icon (also when unchanged). An Uncategorised
// category is not edited.
class EditCategoryWidgetState : public CategoryFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap category READ category WRITE setCategory NOTIFY formChanged)
public:
    explicit EditCategoryWidgetState(QObject* parent = nullptr) : CategoryFormState(parent) {}

    QVariantMap category() const { return row_.data().toVariantMap(); }
    // Takes a copy of the row and starts from its title and icon.
    void setCategory(const QVariantMap& row);
    void reset() override;

protected:
    CategoryFormModel& formModel() const override { return *_model; }
    QCoro::Task<bool> write(QString title) override;
    QString emptyTitleMessage() const override;
    QString iconBeforePick() const override;

private:
    CategoryViewRow row_{QJsonObject()};
    PageModel<EditCategoryModel> _model;
};
