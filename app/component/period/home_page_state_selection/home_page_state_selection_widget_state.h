#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include "component/period/home_page_state_selection/home_page_state_selection_model.h"

// The "Select time period" sheet's choice: the kind of period (1 day, 2 week, 3 month,
// 4 year, 5 all time, 6 custom range) that the home page and the transactions tab show.
// Only the kind changes; the dates of each kind stay as they are.
class HomePageStateSelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedKind READ selectedKind NOTIFY selectedKindChanged)
public:
    explicit HomePageStateSelectionWidgetState(QObject* parent = nullptr);

    int selectedKind() const;
    // Stores the kind (persisted); an index outside 1 to 6 changes nothing. The caller
    // draws itself again once the sheet has closed.
    Q_INVOKABLE void choose(int kind);

signals:
    void selectedKindChanged();

private:
    PageModel<HomePageStateSelectionModel> _model;
};
