// The day labels of the chat list: which rows open a new calendar day, and the label's
// text (today, yesterday, a weekday within the week, else the date).
#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/util/clock.h"
#include "l10n/chat_page_strings.h"

bool AddTransactionChatModeWidgetState::_isSameCalendarDay(const QDateTime& a, const QDateTime& b) {
    return a.toLocalTime().date() == b.toLocalTime().date();
}

QString AddTransactionChatModeWidgetState::_dayLabel(const QDateTime& t, const QString& languageCode) {
    // Calendar dates, not elapsed hours: a day across a daylight-saving change is
    // still one day.
    const QDate today = Clock::instance().today();
    const QDate day = t.toLocalTime().date();
    const qint64 days = day.daysTo(today);
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    if (days == 0) return ChatPageStrings::today(l);
    if (days == 1) return ChatPageStrings::yesterday(l);
    if (days >= 2 && days <= 6) return dateTimeFormat(QStringLiteral("EEEE"), t.toLocalTime(), languageCode);
    return dateTimeFormat(day.year() == today.year() ? QStringLiteral("MMMMd") : QStringLiteral("yMMMMd"), t.toLocalTime(),
                          languageCode);
}

const ChatHistoryWithInputViewRow* AddTransactionChatModeWidgetState::shownRowAt(qsizetype index) const {
    if (index < 0) return nullptr;
    if (index < pendingRows.size()) return &pendingRows[index];
    index -= pendingRows.size();
    return index < chatRows.size() ? &chatRows[index] : nullptr;
}

bool AddTransactionChatModeWidgetState::_opensNewDay(int index) const {
    const ChatHistoryWithInputViewRow* row = shownRowAt(index);
    if (!row || !row->createdAt()) return false;
    const ChatHistoryWithInputViewRow* older = shownRowAt(index + 1);
    if (!older) return true;
    return !older->createdAt() || !_isSameCalendarDay(*row->createdAt(), *older->createdAt());
}

QString AddTransactionChatModeWidgetState::dayLabelAt(int index, const QString& languageCode) const {
    const ChatHistoryWithInputViewRow* row = shownRowAt(index);
    if (!row || !row->createdAt()) return QString();
    return _dayLabel(*row->createdAt(), languageCode);
}
