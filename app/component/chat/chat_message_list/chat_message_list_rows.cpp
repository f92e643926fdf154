/*
 * Serves two lists as one model without copying them: an index counts through the queued rows
 * first and runs on into the chat rows, a mapping kept in rowAt. Because the lists are held by
 * reference, they must outlive the model, and a change to them reaches the view only through
 * replaced. The day labels compare a row with its older neighbour, so they rely on the
 * newest-first order. The card texts are worked out from the columns handed in, not from the
 * lists.
 */
#include "component/chat/chat_message_list/chat_message_list_rows.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/util/clock.h"
#include "kivo/util/value_helpers.h"
#include "l10n/chat_page_strings.h"

namespace {

// Both times become local before their dates are compared, since two moments on one UTC date can
// fall on different days for the reader.
bool isSameCalendarDay(const QDateTime& a, const QDateTime& b) { return a.toLocalTime().date() == b.toLocalTime().date(); }

}  // namespace

ChatMessageListRows::ChatMessageListRows(const QList<ChatHistoryWithInputViewRow>& pending,
                                         const QList<ChatHistoryWithInputViewRow>& chat,
                                         std::function<TransactionLookups()> cardLookups, QObject* parent)
    : QAbstractListModel(parent), pending_(pending), chat_(chat), cardLookups_(std::move(cardLookups)) {}

// With 2 queued and 3 chat rows, index 3 becomes 1 and gives the second chat row, while 5 becomes
// 3 and gives null. The pointer leads into the page's own list, so it must not be kept across a
// rebuild.
const ChatHistoryWithInputViewRow* ChatMessageListRows::rowAt(qsizetype index) const {
    if (index < 0) return nullptr;
    if (index < pending_.size()) return &pending_[index];
    index -= pending_.size();
    return index < chat_.size() ? &chat_[index] : nullptr;
}

int ChatMessageListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(pending_.size() + chat_.size());
}

QVariant ChatMessageListRows::data(const QModelIndex& index, int role) const {
    const ChatHistoryWithInputViewRow* row = rowAt(index.row());
    if (!row) return {};
    if (role == RowRole) return row->data().toVariantMap();
    if (role == RowIdRole) return row->data().value(QStringLiteral("id")).toVariant();
    return {};
}

QHash<int, QByteArray> ChatMessageListRows::roleNames() const {
    return {{RowRole, QByteArrayLiteral("row")}, {RowIdRole, QByteArrayLiteral("rowId")}};
}

void ChatMessageListRows::replaced() {
    beginResetModel();
    endResetModel();
    // Both signals follow the reset, so a listener that calls indexOfRow or count already gets the
    // new rows.
    emit countChanged();
    emit rowsReplaced();
}

int ChatMessageListRows::indexOfRow(const QVariant& rowId) const {
    // An absent id is turned away here because toLongLong would make it 0, which would match a row
    // that has no id.
    if (!rowId.isValid() || rowId.isNull()) return -1;
    const qint64 id = rowId.toLongLong();
    for (int i = 0; i < rowCount(); ++i) {
        if (rowAt(i)->data().value(QStringLiteral("id")).toInteger() == id) return i;
    }
    return -1;
}

QVariant ChatMessageListRows::rowIdAt(int index) const {
    const ChatHistoryWithInputViewRow* row = rowAt(index);
    return row ? row->data().value(QStringLiteral("id")).toVariant() : QVariant();
}

QString ChatMessageListRows::dayLabel(const QDateTime& t, const QString& languageCode) {
    // Calendar dates, not elapsed hours: a day across a daylight-saving change is
    // still one day.
    const QDate today = Clock::instance().today();
    const QDate day = t.toLocalTime().date();
    // Counts back from today: a row of the 10th seen on the 12th gives 2. A row dated in the
    // future gives a negative number and falls through to the plain date.
    const qint64 days = day.daysTo(today);
    const FFLocalizations l(FFLocalizations::createLocale(languageCode));
    if (days == 0) return ChatPageStrings::today(l);
    if (days == 1) return ChatPageStrings::yesterday(l);
    // Stops at 6 because a row seven days old would carry the same weekday name as today.
    if (days >= 2 && days <= 6) return dateTimeFormat(QStringLiteral("EEEE"), t.toLocalTime(), languageCode);
    return dateTimeFormat(day.year() == today.year() ? QStringLiteral("MMMMd") : QStringLiteral("yMMMMd"), t.toLocalTime(),
                          languageCode);
}

bool ChatMessageListRows::opensNewDay(int index) const {
    const ChatHistoryWithInputViewRow* row = rowAt(index);
    if (!row || !row->createdAt()) return false;
    const ChatHistoryWithInputViewRow* older = rowAt(index + 1);
    // The oldest row shown has no neighbour to compare with, so it opens its day.
    if (!older) return true;
    return !older->createdAt() || !isSameCalendarDay(*row->createdAt(), *older->createdAt());
}

QString ChatMessageListRows::dayLabelAt(int index, const QString& languageCode) const {
    const ChatHistoryWithInputViewRow* row = rowAt(index);
    if (!row || !row->createdAt()) return QString();
    return dayLabel(*row->createdAt(), languageCode);
}

QString ChatMessageListRows::cardAmountText(const QVariantMap& columns) const {
    const AmountFormatStruct format = FFAppState::instance().amountFormat();
    const QVariant amount = columns.value(QStringLiteral("amount"));
    const QVariant symbol = columns.value(QStringLiteral("wallet_currency_symbol"));
    return formatAmount(amount.isValid() && !amount.isNull() ? std::optional<double>(amount.toDouble()) : std::nullopt,
                        format.shortForm(), symbol.isNull() ? std::nullopt : std::optional<QString>(symbol.toString()),
                        format.dotSeparator(), format.currencyAfter());
}

QString ChatMessageListRows::cardDateText(const QVariantMap& columns, const QString& languageCode) const {
    // The columns are wrapped in a row again so that the date is read by the row type's own
    // accessor.
    const ChatHistoryWithInputViewRow row(QJsonObject::fromVariantMap(columns));
    if (!row.date()) return QString();
    return dateTimeFormat(QStringLiteral("MMMEd"), row.date()->toLocalTime(), languageCode);
}

QString ChatMessageListRows::challengeTitleOf(const QString& challengeId) const {
    return cardLookups_().challengeTitle(challengeId);
}

QString ChatMessageListRows::cardWalletName(const QString& name) { return maybeHandleOverflow(name, 15, QStringLiteral("…")); }
