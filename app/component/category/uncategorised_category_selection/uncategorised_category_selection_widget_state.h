#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/input.h"
#include "component/category/uncategorised_category_selection/uncategorised_category_selection_model.h"
#include "services/connectivity/connectivity_mixin.h"

// The question after the parser filed an entry as Uncategorised: the wallet's categories
// of the entry's type to pick from (or one created on the spot), or keep it. Picking
// moves the saved entry and, with consent, teaches the assistant a rule for the item.
class UncategorisedCategorySelectionWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through UncategorisedSheetPresenter")
    Q_PROPERTY(QString item READ item CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    // {id, title, iconImageUrl} of each category offered, in list order.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(bool hasNetworkConnection READ hasNetworkConnection NOTIFY connectionChanged)
    Q_PROPERTY(bool selectionMade READ selectionMade NOTIFY selectionChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY selectionChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    // Without a row the sheet only gives the choice back.
    UncategorisedCategorySelectionWidgetState(std::optional<InputRow> row, QString type, QObject* parent = nullptr);

    QString item() const;
    QString type() const { return type_; }
    QVariantList categories() const;
    bool hasNetworkConnection() const { return lastKnownConnected; }
    bool selectionMade() const { return selectionMade_; }
    QString errorText() const { return errorText_; }
    bool isClosed() const { return closed_; }
    const std::optional<CategoryDataStruct>& result() const { return result_; }
    const QList<CategoryDataStruct>& offered() const { return offered_; }

    // A tap on a cell of the grid.
    Q_INVOKABLE void chooseCategory(int index);
    QCoro::Task<void> runChooseCategory(int index);
    // "Keep as uncategorised" and a tap outside: closes with no result.
    Q_INVOKABLE void keepUncategorised();
    // The creation sheet's callback: inserts the category and offers it at the end.
    // Fails (the creation sheet stays open) when the insert fails.
    Q_INVOKABLE QCoro::QmlTask createCategory(const QString& title, const QString& iconUrl);
    QCoro::Task<void> runCreateCategory(QString title, QString iconUrl);

signals:
    void categoriesChanged();
    void connectionChanged();
    void selectionChanged();
    void closedChanged();
    void finished();

private:
    void close(std::optional<CategoryDataStruct> choice);

    std::optional<InputRow> row_;
    QString type_;
    QList<CategoryDataStruct> offered_;
    PageModel<UncategorisedCategorySelectionModel> _model;
    bool selectionMade_ = false;
    QString errorText_;
    bool closed_ = false;
    std::optional<CategoryDataStruct> result_;
};
