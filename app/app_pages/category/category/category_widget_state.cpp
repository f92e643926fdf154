/*
 * Loads the current wallet's categories, splits them into expense and income cards, and puts
 * adding, copying and opening behind an owner flag. pageShown starts it: connectivity listener
 * first, then, on a later turn of the event loop, the owner check and the subscription to category
 * writes. Connectivity changes, app-state changes, tab switches, write ticks and closed sheets
 * lead to refresh, which starts loadList only when the page is shown and online. The owner check
 * runs beside the list, so until it answers the page treats the user as a member.
 */
#include "app_pages/category/category/category_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/copy_categories/copy_categories_sheet_presenter.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/category_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Category]");

QCoro::Task<void> showNotOwnerNotice() {
    co_await showAppNoticeDialog(CategoryStrings::notOwnerNotice(), QString(), CategoryStrings::noticeButton());
}

}  // namespace

CategoryWidgetState::CategoryWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, [this] {
        if (shown_) refresh();
    });
}

CategoryWidgetState::~CategoryWidgetState() {
    // The write and connectivity callbacks hold a bare this, so both are ended here, before the
    // members they use are destroyed.
    writes_.reset();
    disposeConnectivityListener();
}

void CategoryWidgetState::pageShown() {
    // A repeated call must not register a second listener or a second write subscription.
    if (shown_) return;
    shown_ = true;
    initConnectivityListener([this] {
        emit connectionChanged();
        refresh();
    });
    emit connectionChanged();
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Category")}});
    // The zero timer waits until control is back in the event loop. With this as its context, it
    // doesn't fire if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        startTask(loadOwner(), kTag);
        // The first tick comes at once and loads the list; later ones follow the
        // category writes of the sheets, dialogs and pages above this one.
        writes_ = RepositoryRegistry::instance().category().writes().listen([this](const int&) { refresh(); });
    });
}

void CategoryWidgetState::setTabBarCurrentIndex(int index) {
    // Writing the index already held ends here, so it costs no signal and no query.
    if (index == tabIndex_) return;
    tabIndex_ = index;
    emit tabChanged();
    refresh();
}

QString CategoryWidgetState::createCategoryType() const {
    return tabIndex_ != 0 ? QStringLiteral("Income") : QStringLiteral("Expense");
}

QCoro::Task<void> CategoryWidgetState::loadOwner() {
    QPointer<CategoryWidgetState> self(this);
    // Read before the await, so the check concerns the wallet that was current when it began.
    const qint64 walletId = FFAppState::instance().currentWallet().id();
    bool owner = false;
    try {
        owner = co_await RepositoryRegistry::instance().category().isWalletOwner(walletId, signedInUserId());
    } catch (const std::exception& e) {
        // Failing closed: the page behaves as for a member.
        logLine(kTag, QStringLiteral("owner check failed: ") + QString::fromUtf8(e.what()));
    }
    // self is tested first because the page may have been destroyed during the await, and isOwner_
    // is a member. An unchanged answer emits nothing.
    if (!self || owner == isOwner_) co_return;
    isOwner_ = owner;
    emit ownerChanged();
}

// A call turned away here is not queued; a later trigger, such as the connectivity callback, has
// to call again.
void CategoryWidgetState::refresh() {
    if (!shown_ || !online()) return;
    startTask(loadList(), kTag);
}

// The card carries the whole column map under "row", from which tapCategory rebuilds the typed
// row. The chevron test uses the stored title, not the placeholder shown for an empty one.
QVariantMap CategoryWidgetState::cardOf(const CategoryViewRow& row) {
    const QString title = row.title().value_or(QString());
    return {{QStringLiteral("id"), row.id().value_or(0)},
            {QStringLiteral("title"), title.isEmpty() ? CategoryStrings::untitledCategory() : title},
            {QStringLiteral("iconImageUrl"), row.iconImageUrl().value_or(QString())},
            {QStringLiteral("showChevron"), !CategoryRepository::isUncategorisedTitle(title)},
            {QStringLiteral("row"), row.data().toVariantMap()}};
}

QCoro::Task<void> CategoryWidgetState::loadList() {
    QPointer<CategoryWidgetState> self(this);
    // Loads can overlap. If query 4 starts while 3 is waiting, query_ is 4 and the answer to 3 is
    // dropped, even when it arrives last.
    const int query = ++query_;
    const qint64 walletId = FFAppState::instance().currentWallet().id();
    QList<CategoryViewRow> rows;
    bool failed = false;
    try {
        rows = co_await RepositoryRegistry::instance().category().queryViewForWallet(walletId);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("list failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    // Only the newest query's answer is shown.
    if (!self || query != query_) co_return;
    // The timestamps are compared as text, which gives time order only while they share one
    // format. Rows without created_at compare as empty and come first; equal ones keep the query's
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const CategoryViewRow& a, const CategoryViewRow& b) {
        return a.data().value(QStringLiteral("created_at")).toString() <
               b.data().value(QStringLiteral("created_at")).toString();
    });
    QVariantList expense, income;
    for (const CategoryViewRow& row : rows) {
        // A row whose type is missing or neither of these two words appears on neither tab.
        const QString type = row.type().value_or(QString());
        if (type == u"Expense") expense.append(cardOf(row));
        if (type == u"Income") income.append(cardOf(row));
    }
    loading_ = false;
    failed_ = failed;
    // After a failed query the earlier rows stay in place and only the failed flag tells the view.
    if (!failed) {
        expenseRows_ = expense;
        incomeRows_ = income;
    }
    emit listChanged();
}

void CategoryWidgetState::tapCategory(const QVariantMap& card) {
    if (!isOwner_) {
        startTask(showNotOwnerNotice(), kTag);
        return;
    }
    const CategoryViewRow row(QJsonObject::fromVariantMap(card.value(QStringLiteral("row")).toMap()));
    // Same test as showChevron in cardOf, so a card drawn without a chevron does not open for the
    // owner either.
    if (CategoryRepository::isUncategorisedTitle(row.title())) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const std::optional<QString> param = serializeParam(std::optional(row), ParamType::SupabaseRow);
    if (!param) return;
    router->pushNamed(QStringLiteral("CategoryDetail"), {{QStringLiteral("category"), *param}},
                      {{kTransitionInfoKey,
                        QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300))}});
}

void CategoryWidgetState::pressAdd() {
    if (!isOwner_) {
        startTask(showNotOwnerNotice(), kTag);
        return;
    }
    emit createSheetRequested(createCategoryType());
}

void CategoryWidgetState::createSheetClosed() { refresh(); }

void CategoryWidgetState::pressCopyFromWallet() {
    // Anyone but the owner gets no notice here, unlike in pressAdd and tapCategory.
    if (!isOwner_) return;
    startTask(runCopy(), kTag);
}

QCoro::Task<void> CategoryWidgetState::runCopy() {
    QPointer<CategoryWidgetState> self(this);
    const CurrentWalletStruct& wallet = FFAppState::instance().currentWallet();
    const int copied = co_await showCopyCategoriesSheet(wallet.id(), wallet.name());
    // The page may be gone by the time the sheet closes, hence the guard. A count of zero needs no
    // new query.
    if (self && copied > 0) self->refresh();
}

void CategoryWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
