/*
 * Reads and writes the chosen period kind straight in the app state and keeps no copy, so a change
 * made elsewhere reaches the sheet too.
 */
#include "component/period/home_page_state_selection/home_page_state_selection_widget_state.h"

#include "app_state.h"

HomePageStateSelectionWidgetState::HomePageStateSelectionWidgetState(QObject* parent) : QObject(parent) {
    // The app state's signal covers any change, so this one may fire with the kind unchanged.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &HomePageStateSelectionWidgetState::selectedKindChanged);
}

int HomePageStateSelectionWidgetState::selectedKind() const { return FFAppState::instance().homePageSelectedStats(); }

void HomePageStateSelectionWidgetState::choose(int kind) {
    if (kind < 1 || kind > 6) return;
    FFAppState::instance().setHomePageSelectedStats(kind);
    emit selectedKindChanged();
}
