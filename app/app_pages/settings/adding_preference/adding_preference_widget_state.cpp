/*
 * Copies five flags of the app state's preference record into an array when the page is built, and
 * serves QML from that array afterwards. A toggle changes the array and signals first, then goes
 * through setField into the record. A change made to the record elsewhere does not reach a page
 * that is already open.
 */
#include "app_pages/settings/adding_preference/adding_preference_widget_state.h"

#include "app_state.h"
#include "kivo/nav/navigator_key.h"
#include "platform/analytics/log_firebase_event.h"

using namespace Qt::StringLiterals;

namespace {

// The record's field of each row.
void setField(PreferenceStruct& preference, AddingPreferenceWidgetState::Row row, bool on) {
    switch (row) {
    case AddingPreferenceWidgetState::ItemizeImage: preference.itemizeImage = on; break;
    case AddingPreferenceWidgetState::ShowBudget: preference.showBudget = on; break;
    case AddingPreferenceWidgetState::DovraResponse: preference.dovraResponse = on; break;
    case AddingPreferenceWidgetState::ShowStreak: preference.showStreak = on; break;
    case AddingPreferenceWidgetState::SimpleTransactionMode: preference.simpleTransactionMode = on; break;
    // The count has no field of its own. Naming it instead of using a default lets the compiler
    // warn when a new row is missing here.
    case AddingPreferenceWidgetState::RowCount: break;
    }
}

}  // namespace

AddingPreferenceWidgetState::AddingPreferenceWidgetState(QObject* parent) : QObject(parent) {
    const PreferenceStruct& preference = FFAppState::instance().preference();
    on_[ItemizeImage] = preference.itemizeImage();
    on_[ShowBudget] = preference.showBudget();
    on_[DovraResponse] = preference.dovraResponse();
    on_[ShowStreak] = preference.showStreak();
    on_[SimpleTransactionMode] = preference.simpleTransactionMode();
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"AddingPreference"_s}});
}

QVariantList AddingPreferenceWidgetState::switches() const {
    QVariantList shown;
    for (bool on : on_) shown.append(on);
    return shown;
}

void AddingPreferenceWidgetState::setSwitch(int row, bool on) {
    // QML passes a plain int, and -1 or 5 would index outside the five-element array.
    if (row < 0 || row >= RowCount) return;
    on_[row] = on;
    emit switchesChanged();
    FFAppState::instance().updatePreferenceStruct([row, on](PreferenceStruct& preference) {
        setField(preference, Row(row), on);
    });
}

void AddingPreferenceWidgetState::back() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
