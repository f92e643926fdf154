#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "backend/schema/structs/category_data_struct.h"
#include "component/category/category_form/category_form_state.h"
#include "component/category/create_category_during_selection/create_category_during_selection_model.h"
#include "services/connectivity/connectivity_mixin.h"

// The sheet that asks a picker or a form for a new category's title and icon and
// hands them on; it writes nothing itself. The title is handed on trimmed; without a
// picked icon the tap icon's URL. Its button is enabled only while online.
class CreateCategoryDuringSelectionWidgetState : public CategoryFormState, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryType READ categoryType WRITE setCategoryType NOTIFY formChanged)
    Q_PROPERTY(bool hasNetworkConnection READ online NOTIFY connectionChanged)
public:
    using OnCategoryCreated = std::function<QCoro::Task<void>(CategoryDataStruct)>;

    explicit CreateCategoryDuringSelectionWidgetState(QObject* parent = nullptr);
    ~CreateCategoryDuringSelectionWidgetState() override;

    QString categoryType() const { return categoryType_; }
    void setCategoryType(const QString& type);
    bool online() const { return lastKnownConnected; }
    // The opener's callback, awaited before the sheet closes; a failure keeps it open.
    void setOnCategoryCreated(OnCategoryCreated callback) { onCategoryCreated_ = std::move(callback); }

signals:
    void connectionChanged();
    // For QML openers: the category handed on, as its record's map.
    void categoryCreated(const QVariantMap& category);

protected:
    CategoryFormModel& formModel() const override { return *_model; }
    QCoro::Task<bool> write(QString title) override;
    QString emptyTitleMessage() const override;
    QString iconBeforePick() const override;

private:
    QString categoryType_ = QStringLiteral("Expense");
    OnCategoryCreated onCategoryCreated_;
    PageModel<CreateCategoryDuringSelectionModel> _model;
};
