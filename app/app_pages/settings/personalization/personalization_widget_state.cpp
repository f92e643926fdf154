/*
 * Maps a row number from QML to the task of the matching dialog and hands that task back
 * unchanged. Two rows go through the shared assistant presenter, the others through free functions
 * of their components. The page holds no state, so the order of calls does not matter.
 */
#include "app_pages/settings/personalization/personalization_widget_state.h"

#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"
#include "component/financial_goal/financial_goal_widget_state.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "component/settings/amount_format/amount_format_widget_state.h"
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"
#include "component/settings/month_start_date_set/month_start_date_set_widget_state.h"
#include "kivo/nav/navigator_key.h"
#include "platform/analytics/log_firebase_event.h"

using namespace Qt::StringLiterals;

namespace {
// Gives openRow() a task that is already finished, so QML can wait on the result in the same way
// for any number.
QCoro::Task<void> noDialog() { co_return; }
}  // namespace

PersonalizationWidgetState::PersonalizationWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"Personalization"_s}});
}

void PersonalizationWidgetState::back() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::QmlTask PersonalizationWidgetState::openRow(int row) {
    switch (Row(row)) {
    case Personality: return AssistantDialogPresenter::instance().openPersonalitySelection();
    case ReplyLanguage: return AssistantDialogPresenter::instance().openReplyLanguage();
    case FinancialGoal: return showFinancialGoalEditor();
    case Theme: return showThemeSelectionDialog();
    case AmountFormat: return showAmountFormatDialog();
    case MonthStart: return showMonthStartDialog();
    case Reminder: return showSetNotificationSheet();
    }
    // Reached when no case matches: 7, one past Reminder, opens nothing.
    return noDialog();
}
