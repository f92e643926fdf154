/*
 * Serves transaction entries to a QML list. setEntries stores them with a snapshot of the display
 * settings and works out day headers and day totals; data then answers each role from that state,
 * passing the longer texts to helpers. Because the settings are a snapshot, a change to them shows
 * only after another setEntries. headers_ is read by row number, so it must be rebuilt whenever
 * entries_ changes. The selection is kept by id, apart from the entries, and survives a reset.
 */
#include "transaction_list_model.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/value_helpers.h"
#include "kivo/widgets/transaction_totals.h"
#include "l10n/app_strings.h"

namespace {

QString orDefault(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }

}  // namespace

// Challenge titles, the member line on movements and the shortening of category wallet names
// aren't filled in here; a caller that needs them sets them before setEntries.
TransactionListDisplay TransactionListDisplay::current() {
    const FFAppState& state = FFAppState::instance();
    TransactionListDisplay d;
    d.shortForm = state.amountFormat().shortForm();
    d.dotSeparator = state.amountFormat().dotSeparator();
    d.currencyAfter = state.amountFormat().currencyAfter();
    d.multipleWalletMode = state.multipleWalletMode();
    d.languageCode = LocalizationsScope::instance().languageCode();
    return d;
}

// Settings 1, 0, 1, 1 with language "en", symbol "$" and wallets 3 and 7 give "1011|en|$|3,7,".
// The currency and the wallet list are part of it although the snapshot doesn't hold them.
QString TransactionListDisplay::currentSignature() {
    const FFAppState& state = FFAppState::instance();
    QString signature = QStringLiteral("%1%2%3%4|%5|%6|")
                            .arg(int(state.amountFormat().shortForm()))
                            .arg(int(state.amountFormat().dotSeparator()))
                            .arg(int(state.amountFormat().currencyAfter()))
                            .arg(int(state.multipleWalletMode()))
                            .arg(LocalizationsScope::instance().languageCode(), state.currency().symbol());
    // The comma after each id keeps 1 and 23 ("1,23,") apart from 12 and 3 ("12,3,"). The same ids
    // in another order give another signature.
    for (qint64 id : state.currentWalletIdList()) signature += QString::number(id) + u',';
    return signature;
}

void TransactionListModel::setEntries(QList<TransactionListEntry> entries, TransactionListDisplay display) {
    beginResetModel();
    // Must be compared before the move below replaces the old entries.
    const bool countChanges = entries.size() != entries_.size();
    entries_ = std::move(entries);
    display_ = std::move(display);
    // Rebuilt inside the reset, so a view never reads new rows with the old flags or totals.
    headers_ = dayHeaderFlags(entries_);
    dayTotals_ = dayNetTotals(entries_);
    endResetModel();
    // Sent after the reset has ended, so listeners find the model complete. Replacing five entries
    // with five others sends nothing.
    if (countChanges) emit countChanged();
}

void TransactionListModel::setSelectedIds(const QSet<qint64>& ids) {
    // The new set is in place before any signal goes out, because a view may call data() while
    // handling dataChanged.
    const QSet<qint64> before = std::exchange(selected_, ids);
    for (int i = 0; i < entries_.size(); ++i) {
        const auto& id = entries_[i].id;
        // Only rows whose state flips are announced: going from {1, 2} to {2, 3} signals the rows
        // with ids 1 and 3. Rows without an id are passed over.
        if (id && before.contains(*id) != selected_.contains(*id)) {
            emit dataChanged(index(i), index(i), {SelectedRole});
        }
    }
}

int TransactionListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent counts zero.
    return parent.isValid() ? 0 : int(entries_.size());
}

QHash<int, QByteArray> TransactionListModel::roleNames() const {
    // QML delegates bind to these names, so renaming one breaks them without a compile error.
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
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    const TransactionListEntry& e = entries_[index.row()];
    switch (role) {
    // A missing id gives an invalid QVariant rather than 0, which could be taken for a real id.
    case RowIdRole: return e.id ? QVariant(*e.id) : QVariant();
    case HasIdRole: return e.id.has_value();
    case ShowHeaderRole: return headers_[index.row()];
    // The date is formatted only for rows that start a day; the others get an empty text.
    case HeaderDateRole: return headers_[index.row()] ? dateTimeFormat(QStringLiteral("yMMMEd"), e.date, display_.languageCode) : QString();
    case HeaderTotalRole: return headers_[index.row()] ? headerTotalText(e) : QString();
    case CardKindRole:
        return e.isCategoryCard() ? QStringLiteral("category") : e.isMovementCard() ? QStringLiteral("movement") : QString();
    case TitleRole: return titleText(e);
    case TitleIconRole: return titleIcon(e);
    case SubcategoryRole:
        return e.isCategoryCard() && e.subcategoryId() ? orDefault(e.subcategoryTitle, AppStrings::subcategory()) : QString();
    case ItemRole: return orDefault(e.item, QStringLiteral("item"));
    case NoteRole: return e.note();
    case WalletLineRole: return walletLine(e);
    case MemberRole: return memberLine(e);
    case AmountRole: return amountText(e);
    case AmountToneRole: return amountTone(e);
    case CaretRole: return caret(e);
    case IconUrlRole: return e.iconImageUrl();
    case IncomingRole: return e.isIncomingLeg();
    case ImageUrlRole: return e.isCategoryCard() ? e.imageUrl() : QString();
    case OriginalAmountRole: return e.originalAmount() ? QVariant(*e.originalAmount()) : QVariant();
    case OriginalCurrencyRole: return e.originalCurrency();
    case WalletCurrencyCodeRole: return e.walletCurrencyCode;
    case SelectedRole: return e.id && selected_.contains(*e.id);
    default: return {};
    }
}

// The total covers the whole day, but its currency symbol is chosen from the entry that carries
// the header.
QString TransactionListModel::headerTotalText(const TransactionListEntry& e) const {
    return formatAmount(dayTotals_.value(e.day), display_.shortForm, totalsSymbolFor(e.walletCurrencySymbol()),
                        display_.dotSeparator, display_.currencyAfter);
}

QString TransactionListModel::titleText(const TransactionListEntry& e) const {
    if (e.isCategoryCard()) return orDefault(e.categoryTitle, AppStrings::categoryTitle());
    const QString others = AppStrings::others();
    // A transfer is named after the other wallet. For a move from wallet 3 to wallet 7, the row in
    // wallet 7 shows the name of wallet 3, and the row in wallet 3 that of wallet 7.
    if (e.type == u"Transfer") return orDefault(e.isIncomingLeg() ? e.sourceWalletName() : e.destinationWalletName(), others);
    if (e.type == u"Savings") return orDefault(e.savingsTitle(), others);
    if (e.type == u"Debt") return orDefault(e.debtTitle(), others);
    if (e.type == u"Challenge") return orDefault(display_.challengeTitles.value(e.challengeId()), others);
    if (e.type == u"Lend" || e.type == u"Borrow") {
        const QString loanTitle = e.loanTitle();
        if (!loanTitle.isEmpty()) return loanTitle;
        return LocalizationsScope::instance().getText(e.type == u"Lend" ? QStringLiteral("lentlbx1")
                                                                        : QStringLiteral("brwdlblx"));
    }
    return {};
}

QString TransactionListModel::titleIcon(const TransactionListEntry& e) const {
    if (e.type == u"Transfer") return QStringLiteral("swap_horiz");
    if (e.type == u"Savings") return QStringLiteral("savings");
    if (e.type == u"Debt") return QStringLiteral("credit_card_off");
    if (e.type == u"Challenge") return QStringLiteral("emoji_events");
    if (e.type == u"Lend" || e.type == u"Borrow") return QStringLiteral("handshake");
    // Category cards and unknown types have no icon of their own here.
    return {};
}

QString TransactionListModel::walletLine(const TransactionListEntry& e) const {
    if (!display_.multipleWalletMode) return {};
    const std::optional<QString> walletName = e.walletName();
    const QString name = walletName ? *walletName : LocalizationsScope::instance().getText(QStringLiteral("cshwltx1"));
    // Movement cards always shorten the name; category cards do so only when the display asks for
    // it.
    const bool shorten = e.isMovementCard() || display_.shortenCategoryWalletName;
    return shorten ? maybeHandleOverflow(name, 15, QStringLiteral("…")) : name;
}

QString TransactionListModel::memberLine(const TransactionListEntry& e) const {
    if (e.isMovementCard() && !display_.memberLineOnMovements) return {};
    // The name tells members apart, so a wallet with a single member leaves the line empty.
    if (e.walletMemberCount() <= 1 || e.userName.isEmpty()) return {};
    return maybeHandleOverflow(e.userName, 15);
}

QString TransactionListModel::amountText(const TransactionListEntry& e) const {
    return formatAmount(e.amount, display_.shortForm, e.walletCurrencySymbol().value_or(QString()),
                        display_.dotSeparator, display_.currencyAfter);
}

QString TransactionListModel::amountTone(const TransactionListEntry& e) const {
    // Anything but an outgoing leg counts as income, even a row whose wallet is on neither side;
    // caret() shows no arrow for that row.
    if (e.isMovementCard()) return e.isOutgoingLeg() ? QStringLiteral("expense") : QStringLiteral("income");
    return e.categoryType == u"Expense" ? QStringLiteral("expense") : QStringLiteral("income");
}

QString TransactionListModel::caret(const TransactionListEntry& e) const {
    if (e.isMovementCard()) {
        // Outgoing is tested first, so a row whose wallet is both source and destination points
        // down, in step with amountTone().
        if (e.isOutgoingLeg()) return QStringLiteral("down");
        if (e.isIncomingLeg()) return QStringLiteral("up");
        return {};
    }
    // A category type that is neither of these gets no arrow, while amountTone() still colours it
    // as income.
    if (e.categoryType == u"Expense") return QStringLiteral("down");
    if (e.categoryType == u"Income") return QStringLiteral("up");
    return {};
}
