#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/category/uncategorised_category_selection/uncategorised_category_selection_widget_state.h"

class QQmlEngine;
class QJSEngine;

// Opens the Uncategorised sheet in the app's window (UncategorisedSheetHost.qml shows
// `current`) and hands back what it closed with. Tests answer `current` directly.
class UncategorisedSheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UncategorisedCategorySelectionWidgetState* current READ current NOTIFY currentChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit UncategorisedSheetPresenter(QObject* parent);
    static UncategorisedSheetPresenter& instance();
    static UncategorisedSheetPresenter* create(QQmlEngine*, QJSEngine*);

    UncategorisedCategorySelectionWidgetState* current() const { return current_; }

    // Shows the sheet for the saved row and its type; the chosen category, or none.
    QCoro::Task<std::optional<CategoryDataStruct>> open(std::optional<InputRow> row, QString type);
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void currentChanged();

private:
    QPointer<UncategorisedCategorySelectionWidgetState> current_;
};
