#pragma once

#include <QtQml/qqmlregistration.h>

#include "component/category/category_form/category_form_state.h"
#include "component/category/create_category/create_category_model.h"

// The create-category sheet of the category page: a title and an icon for a new
// category of `categoryType` in the current wallet. Saving inserts the row (the tap
// icon's URL when no icon was picked) and adds the category to the persisted default
// list of its kind (without an icon when none was picked).
class CreateCategoryWidgetState : public CategoryFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryType READ categoryType WRITE setCategoryType NOTIFY formChanged)
public:
    explicit CreateCategoryWidgetState(QObject* parent = nullptr) : CategoryFormState(parent) {}

    QString categoryType() const { return categoryType_; }
    void setCategoryType(const QString& type);

protected:
    CategoryFormModel& formModel() const override { return *_model; }
    QCoro::Task<bool> write(QString title) override;
    QString emptyTitleMessage() const override;
    QString iconBeforePick() const override;

private:
    QString categoryType_ = QStringLiteral("Expense");
    PageModel<CreateCategoryModel> _model;
};
