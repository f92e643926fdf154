/*
 * Feeds a list view with transactions and tells it as precisely as is cheap what changed between
 * two lists. A new list goes through setEntries, which either resets the model or replays the
 * steps between old and new as removals and insertions, followed by dataChanged for kept rows that
 * read differently. While the steps are replayed, rowCount and rowAt present a mix of both lists,
 * so the view sees a consistent list at every signal. The text helpers below work from one entry
 * and the display settings held with the list, and data picks among them by role.
 */
#include "component/transactions/transaction_list/transaction_list_model.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/value_helpers.h"
#include "component/transactions/transaction_list/transaction_totals.h"
#include "l10n/app_strings.h"

namespace {

QString orDefault(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }

// The view takes each range on its own, at a cost that grows with the ranges already
// taken. The first ones reach past the rows on screen (a keystroke leaves the list at
// its top), so the rows shown that stay keep their items; the rest go as one.
constexpr int kMostRangesAnnounced = 16;

}  // namespace

// Takes a snapshot of the settings, so every row of a list is written the same way until the next
// one is handed over. The linked titles, the shortening of category wallet names and the member
// line on movements are not filled in here; they keep their defaults unless the caller sets them.
TransactionListDisplay TransactionListDisplay::current() {
    const FFAppState& state = FFAppState::instance();
    TransactionListDisplay d;
    d.shortForm = state.amountFormat().shortForm();
    d.dotSeparator = state.amountFormat().dotSeparator();
    d.currencyAfter = state.amountFormat().currencyAfter();
    d.multipleWalletMode = state.multipleWalletMode();
    d.languageCode = LocalizationsScope::instance().languageCode();
    d.totalsCurrency = totalsCurrencyNow();
    d.signature = currentSignature();
    return d;
}

// Packs the settings into one comparable text. With flags 1, 0, 1, 0, language "en", symbol "$",
// wallets 3 and 7 and totals in "USD" it gives "1010|en|$|3,7,|USD". The order of the wallet ids
// counts, and a missing totals currency reads as an empty one.
QString TransactionListDisplay::currentSignature() {
    const FFAppState& state = FFAppState::instance();
    QString signature = QStringLiteral("%1%2%3%4|%5|%6|")
                            .arg(int(state.amountFormat().shortForm()))
                            .arg(int(state.amountFormat().dotSeparator()))
                            .arg(int(state.amountFormat().currencyAfter()))
                            .arg(int(state.multipleWalletMode()))
                            .arg(LocalizationsScope::instance().languageCode(), state.currency().symbol());
    for (qint64 id : state.currentWalletIdList()) signature += QString::number(id) + u',';
    signature += u'|' + totalsCurrencyNow().value_or(QString());
    return signature;
}

// The old list must still be in entries_ when the steps are worked out, and display_ must be the
// new one before any signal goes out, since the view may call data() from within it.
void TransactionListModel::setEntries(TransactionListRows entries, TransactionListDisplay display) {
    const bool countChanges = entries.size() != entries_.size();
    std::optional<TransactionListChanges> changes;
    // Written another way, every row reads anew: the view makes all its items again.
    if (display == display_) changes = TransactionListChanges::between(entries_, entries);
    display_ = std::move(display);
    if (changes) {
        // A change of 40 ranges is announced as its first 16 and then at most one removal and one
        // insertion, so 18 at the most.
        if (changes->rangeCount > kMostRangesAnnounced) changes = changes->foldedAfter(kMostRangesAnnounced);
        announceChanges(std::move(entries), *changes);
    } else {
        reset(std::move(entries));
    }
    // Comes last, so that whoever listens finds the new rows already in place.
    if (countChanges) emit countChanged();
}

void TransactionListModel::reset(TransactionListRows entries) {
    beginResetModel();
    entries_ = std::move(entries);
    takeDayGroups();
    endResetModel();
}

// Headers are matched to entries by position, so this has to follow each assignment to entries_
// before a row is read again.
void TransactionListModel::takeDayGroups() {
    DayGroups groups = dayGroupsOf(entries_);
    headers_ = std::move(groups.headers);
    dayTotals_ = std::move(groups.totals);
}

// Replays the steps while the view listens. The old list moves into transition_ and the new one is
// in entries_ from the start; `placed` counts the new rows already shown and `oldFrom` is the
// first old row not yet dealt with. Each step moves these two marks on until only the new list
// shows.
void TransactionListModel::announceChanges(TransactionListRows entries, const TransactionListChanges& changes) {
    transition_ = Transition{std::move(entries_), std::move(headers_), std::move(dayTotals_)};
    entries_ = std::move(entries);
    takeDayGroups();
    Transition& t = *transition_;
    for (const TransactionListChanges::Step& step : changes.steps) {
        switch (step.kind) {
        case TransactionListChanges::Step::Keep:
            t.placed += step.count;
            t.oldFrom += step.count;
            break;
        case TransactionListChanges::Step::Remove:
            beginRemoveRows({}, t.placed, t.placed + step.count - 1);
            // Must move between begin and end: the view may ask for the row count on either side,
            // and it has to be the old one before and the smaller one after. The insertion below
            // moves `placed` at the same point for the same reason.
            t.oldFrom += step.count;
            endRemoveRows();
            break;
        case TransactionListChanges::Step::Insert:
            beginInsertRows({}, t.placed, t.placed + step.count - 1);
            t.placed += step.count;
            endInsertRows();
            break;
        }
    }
    // The transition ends before the changed rows are announced, so that data() answers from the
    // new list alone. The old rows are kept aside only to be compared.
    const Transition before = std::move(t);
    transition_.reset();
    announceChangedRows(before, changes);
}

// Walks the same steps again with one position in each list, compares each kept pair and joins
// neighbouring changed rows into one signal. Positions in the signals are those of the new list.
void TransactionListModel::announceChangedRows(const Transition& before, const TransactionListChanges& changes) {
    // A kept row reads anew when its columns, its header or its day's total changed.
    auto changed = [&](int oldRow, int newRow) {
        const TransactionListEntry& was = before.entries[oldRow];
        const TransactionListEntry& is = entries_.at(newRow);
        // Lists narrowed from one delivery share their entries: the same entry is unchanged.
        if ((&was != &is && !was.sameColumns(is)) || before.headers.at(oldRow) != headers_.at(newRow)) return true;
        // A day's total shows only in its header, so a changed total makes just the header row
        // read anew, not the day's other rows.
        return headers_.at(newRow) && before.dayTotals.value(was.day) != dayTotals_.value(is.day);
    };
    int oldRow = 0;
    int newRow = 0;
    int firstChanged = -1;
    // `end` is the row after the run: with rows 3 and 4 changed and row 5 not, flush(5) announces
    // 3 to 4. Without an open run it does nothing.
    auto flush = [&](int end) {
        if (firstChanged >= 0) emit dataChanged(index(firstChanged), index(end - 1));
        firstChanged = -1;
    };
    for (const TransactionListChanges::Step& step : changes.steps) {
        if (step.kind == TransactionListChanges::Step::Remove) {
            // An open run goes on across a removal, because removed rows take up no position in
            // the new list.
            oldRow += step.count;
            continue;
        }
        if (step.kind == TransactionListChanges::Step::Insert) {
            // Inserted rows were announced when they came in, so a run of changed rows stops
            // before them.
            flush(newRow);
            newRow += step.count;
            continue;
        }
        for (int k = 0; k < step.count; ++k, ++oldRow, ++newRow) {
            if (!changed(oldRow, newRow)) {
                flush(newRow);
            } else if (firstChanged < 0) {
                firstChanged = newRow;
            }
        }
    }
    // Closes a run that reaches the last row.
    flush(newRow);
}

// Rows before `placed` come from the new list, the others from what is left of the old one. With
// placed 4 and oldFrom 6, row 5 is old row 5 - 4 + 6 = 7, read with the old headers and totals.
TransactionListModel::RowRef TransactionListModel::rowAt(int row) const {
    if (transition_ && row >= transition_->placed) {
        const int old = row - transition_->placed + transition_->oldFrom;
        return {transition_->entries[old], transition_->headers[old], transition_->dayTotals};
    }
    return {entries_[row], headers_[row], dayTotals_};
}

void TransactionListModel::setSelectedIds(const QSet<qint64>& ids) {
    const QSet<qint64> before = std::exchange(selected_, ids);
    if (before.isEmpty() && selected_.isEmpty()) return;  // no row's mark changes
    for (int i = 0; i < entries_.size(); ++i) {
        const TransactionListFigures& f = entries_.figuresAt(i);
        // Only rows whose mark flips are announced: going from {1, 2} to {2, 3} touches the rows
        // of ids 1 and 3. Rows without an id cannot be selected.
        if (f.has(TransactionListFigures::HasId) && before.contains(f.id) != selected_.contains(f.id)) {
            emit dataChanged(index(i), index(i), {SelectedRole});
        }
    }
}

int TransactionListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children.
    if (parent.isValid()) return 0;
    // With 10 old rows, placed 4 and oldFrom 6, the view sees 4 new rows and 4 old ones, 8 in all.
    if (transition_) return transition_->placed + int(transition_->entries.size()) - transition_->oldFrom;
    return int(entries_.size());
}

QHash<int, QByteArray> TransactionListModel::roleNames() const {
    return {{RowIdRole, "rowId"},
            {HasIdRole, "hasId"},
            {ShowHeaderRole, "showHeader"},
            {HeaderDateRole, "headerDate"},
            {HeaderTotalRole, "headerTotal"},
            {CardKindRole, "cardKind"},
            {TitleRole, "title"},
            {TitleIconRole, "titleIcon"},
            {SubcategoryRole, "subcategory"},
            {ItemRole, "itemText"},
            {NoteRole, "note"},
            {WalletLineRole, "walletLine"},
            {MemberRole, "member"},
            {AmountRole, "amountText"},
            {AmountToneRole, "amountTone"},
            {CaretRole, "caret"},
            {IconUrlRole, "iconUrl"},
            {IncomingRole, "incoming"},
            {ImageUrlRole, "imageUrl"},
            {OriginalAmountRole, "originalAmount"},
            {OriginalCurrencyRole, "originalCurrency"},
            {WalletCurrencyCodeRole, "walletCurrencyCode"},
            {SelectedRole, "selected"}};
}

QVariant TransactionListModel::data(const QModelIndex& index, int role) const {
    // The bound is rowCount(), not the size of entries_, because the two differ during a
    // transition.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RowRef at = rowAt(index.row());
    const TransactionListEntry& e = at.entry;
    switch (role) {
    case RowIdRole: return e.id ? QVariant(*e.id) : QVariant();
    case HasIdRole: return e.id.has_value();
    case ShowHeaderRole: return at.header;
    case HeaderDateRole: return at.header ? dateTimeFormat(QStringLiteral("yMMMEd"), e.date, display_.languageCode) : QString();
    // Takes the totals that came with the row, so an old row still shown in a transition reads its
    // own list's total.
    case HeaderTotalRole: return at.header ? headerTotalText(e, at.dayTotals) : QString();
    case CardKindRole:
        return e.isCategoryCard() ? QStringLiteral("category") : e.isMovementCard() ? QStringLiteral("movement") : QString();
    case TitleRole: return titleText(e);
    case TitleIconRole: return titleIcon(e);
    case SubcategoryRole:
        // The subcategory's id decides whether there is one; if it has an id but no title, the
        // general word stands in.
        return e.isCategoryCard() && e.subcategoryId
                   ? orDefault(e.subcategoryTitle.value_or(QString()), AppStrings::subcategory())
                   : QString();
    case ItemRole: return orDefault(e.item, QStringLiteral("item"));
    case NoteRole: return e.details().note;
    case WalletLineRole: return walletLine(e);
    case MemberRole: return memberLine(e);
    case AmountRole: return amountText(e);
    case AmountToneRole: return amountTone(e);
    case CaretRole: return caret(e);
    case IconUrlRole: return e.details().iconImageUrl.value_or(QString());
    case IncomingRole: return e.isIncomingLeg();
    case ImageUrlRole: return e.isCategoryCard() ? e.details().imageUrl : QString();
    case OriginalAmountRole: return e.details().originalAmount ? QVariant(*e.details().originalAmount) : QVariant();
    case OriginalCurrencyRole: return e.details().originalCurrency;
    case WalletCurrencyCodeRole: return e.walletCurrencyCode;
    case SelectedRole: return e.id && selected_.contains(*e.id);
    default: return {};
    }
}

// A day without a total reads as 0. The row's own wallet symbol is handed on, and totalsSymbolFor
// decides which symbol the total gets.
QString TransactionListModel::headerTotalText(const TransactionListEntry& e,
                                              const QHash<QDate, double>& dayTotals) const {
    return formatAmount(dayTotals.value(e.day), display_.shortForm, totalsSymbolFor(e.details().walletCurrencySymbol),
                        display_.dotSeparator, display_.currencyAfter);
}

// Each known type has a fallback, so its title is not left blank by a missing name; a type that is
// neither card kind gets an empty title.
QString TransactionListModel::titleText(const TransactionListEntry& e) const {
    if (e.isCategoryCard()) return orDefault(e.categoryTitle.value_or(QString()), AppStrings::categoryTitle());
    const QString others = AppStrings::others();
    // A transfer is named after the wallet at its other end: the source when money comes into the
    // row's wallet, else the destination.
    if (e.type == u"Transfer") return orDefault(e.isIncomingLeg() ? e.details().sourceWalletName : e.details().destinationWalletName, others);
    if (e.type == u"Savings" || e.type == u"Debt" || e.type == u"Challenge")
        return orDefault(display_.linkedTitles.titleOf(e), others);
    if (e.type == u"Lend" || e.type == u"Borrow") {
        const QString loan = display_.linkedTitles.titleOf(e);
        if (!loan.isEmpty()) return loan;
        return LocalizationsScope::instance().getText(e.type == u"Lend" ? QStringLiteral("loans.lent") // Lent
                                                                        : QStringLiteral("loans.borrowed")); // Borrowed
    }
    return {};
}

QString TransactionListModel::titleIcon(const TransactionListEntry& e) const {
    if (e.type == u"Transfer") return QStringLiteral("swap_horiz");
    if (e.type == u"Savings") return QStringLiteral("savings");
    if (e.type == u"Debt") return QStringLiteral("credit_card_off");
    if (e.type == u"Challenge") return QStringLiteral("emoji_events");
    if (e.type == u"Lend" || e.type == u"Borrow") return QStringLiteral("handshake");
    return {};
}

// Empty unless several wallets are shown together. Only a null wallet name becomes the cash
// wallet's text; a name that is present but empty stays empty.
QString TransactionListModel::walletLine(const TransactionListEntry& e) const {
    if (!display_.multipleWalletMode) return {};
    // Cash Wallet
    const QString name = e.details().walletName ? *e.details().walletName : LocalizationsScope::instance().getText(QStringLiteral("transfer_card.cash_wallet"));
    const bool shorten = e.isMovementCard() || display_.shortenCategoryWalletName;
    return shorten ? maybeHandleOverflow(name, 15, QStringLiteral("…")) : name;
}

// An unknown member count is taken as 1, and a wallet with one member needs no name beside its
// rows.
QString TransactionListModel::memberLine(const TransactionListEntry& e) const {
    if (e.isMovementCard() && !display_.memberLineOnMovements) return {};
    if (e.details().walletMemberCount.value_or(1) <= 1) return {};
    return e.userName.isEmpty() ? QString() : maybeHandleOverflow(e.userName, 15);
}

// Shows the entry's own amount with its wallet's symbol, not the amount converted for the totals.
QString TransactionListModel::amountText(const TransactionListEntry& e) const {
    return formatAmount(e.amount, display_.shortForm, e.details().walletCurrencySymbol.value_or(QString()),
                        display_.dotSeparator, display_.currencyAfter);
}

// A movement is judged by its direction, not by its category type. One that is neither leg of the
// row's wallet still gets the income tone, though caret() gives it no arrow.
QString TransactionListModel::amountTone(const TransactionListEntry& e) const {
    if (e.isMovementCard()) return e.isOutgoingLeg() ? QStringLiteral("expense") : QStringLiteral("income");
    return e.categoryType == u"Expense" ? QStringLiteral("expense") : QStringLiteral("income");
}

QString TransactionListModel::caret(const TransactionListEntry& e) const {
    if (e.isMovementCard()) {
        // The outgoing leg is tested first, so a movement with the same wallet at both ends points
        // down, in step with its expense tone.
        if (e.isOutgoingLeg()) return QStringLiteral("down");
        if (e.isIncomingLeg()) return QStringLiteral("up");
        return {};
    }
    if (e.categoryType == u"Expense") return QStringLiteral("down");
    if (e.categoryType == u"Income") return QStringLiteral("up");
    return {};
}
