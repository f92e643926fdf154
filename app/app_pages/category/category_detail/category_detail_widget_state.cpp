/*
 * Shows one category with its subcategories and inserts new ones through an inline field.
 * setCategory turns the route's row into category_, whose id gates the rest: without it pageShown
 * registers no listener, refresh runs no query and no save starts. pageShown looks for the
 * category once, so it has to be set before that call. loadList fills the list and the header, and
 * runSaveNewSubcategory validates, confirms ownership, inserts and then refreshes.
 */
#include "app_pages/category/category_detail/category_detail_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "component/category/category_form/category_owner_check.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {
const QString kTag = QStringLiteral("[CategoryDetail]");
}

CategoryDetailWidgetState::CategoryDetailWidgetState(QObject* parent) : QObject(parent) {}

CategoryDetailWidgetState::~CategoryDetailWidgetState() { disposeConnectivityListener(); }

void CategoryDetailWidgetState::setCategory(const QVariantMap& row) {
    // Replaces the row and updates the header, but starts no query itself.
    category_ = CategoryViewRow(QJsonObject::fromVariantMap(row));
    emit headerChanged();
}

void CategoryDetailWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CategoryDetail")}});
    if (!hasCategory()) {
        // missingCategory depends on shown_, which has just become true, so the view must be told
        // to read it again.
        emit headerChanged();
        return;
    }
    initConnectivityListener([this] {
        emit connectionChanged();
        refresh();
    });
    emit connectionChanged();
    QTimer::singleShot(0, this, [this] { refresh(); });
}

QString CategoryDetailWidgetState::missingCategoryText() const { return CategoryStrings::categoryMissing(); }

bool CategoryDetailWidgetState::showEmptyMessage() const {
    // subcategoryAdded_ covers the gap after a save, when the field has closed but the reload
    // hasn't yet delivered the new row. Without it the empty message would appear for that moment.
    return !loading_ && !failed_ && !hasSubcategories_ && !showField_ && !subcategoryAdded_;
}

QString CategoryDetailWidgetState::headerTitle() const {
    // The title from the last good load wins over the route's row, which may be older; the fixed
    // text is used when both are empty.
    if (!firstRowTitle_.isEmpty()) return firstRowTitle_;
    const QString own = category_.title().value_or(QString());
    return own.isEmpty() ? AppStrings::categoryTitle() : own;
}

QString CategoryDetailWidgetState::headerIconUrl() const {
    if (!firstRowIcon_.isEmpty()) return firstRowIcon_;
    return category_.iconImageUrl().value_or(QString());
}

void CategoryDetailWidgetState::refresh() {
    if (!shown_ || !hasCategory() || !online()) return;
    startTask(loadList(), kTag);
}

QCoro::Task<void> CategoryDetailWidgetState::loadList() {
    QPointer<CategoryDetailWidgetState> self(this);
    const int query = ++query_;
    QList<SubcategoryViewRow> rows;
    bool failed = false;
    try {
        // The id is dereferenced unchecked. refresh tests hasCategory first, and a direct caller
        // must do the same.
        rows = co_await RepositoryRegistry::instance().subcategory().queryViewForCategory(*category_.id());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("list failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    if (!self || query != query_) co_return;
    loading_ = false;
    failed_ = failed;
    // A failed load leaves the header and the rows of the last good one untouched.
    if (!failed) {
        firstRowTitle_ = rows.isEmpty() ? QString() : rows.first().categoryTitle().value_or(QString());
        firstRowIcon_ = rows.isEmpty() ? QString() : rows.first().categoryIcon().value_or(QString());
        // A first row with a null subcategory id means the category has none: that row still
        // supplies the title and icon above but makes no list line.
        hasSubcategories_ = !rows.isEmpty() && rows.first().subcategoryId().has_value();
        subcategoryRows_.clear();
        if (hasSubcategories_) {
            for (const SubcategoryViewRow& row : rows) {
                const QString title = row.subcategoryTitle().value_or(QString());
                subcategoryRows_.append(QVariantMap{{QStringLiteral("subcategoryId"), row.subcategoryId().value_or(0)},
                                                    {QStringLiteral("title"), title.isEmpty() ? AppStrings::title() : title},
                                                    {QStringLiteral("row"), row.data().toVariantMap()}});
            }
        }
        emit headerChanged();
    }
    emit listChanged();
}

void CategoryDetailWidgetState::pressAddSubcategory() {
    if (!showField_) {
        showField_ = true;
        emit fieldChanged();
        // showEmptyMessage reads showField_ but notifies through listChanged, so fieldChanged
        // alone would leave the message on screen.
        emit listChanged();
    }
    emit focusFieldRequested();
}

QCoro::QmlTask CategoryDetailWidgetState::saveNewSubcategory(const QString& title) {
    return runSaveNewSubcategory(title);
}

// The title is taken by value because the coroutine still uses it after suspending, when a
// caller's string may be gone.
QCoro::Task<bool> CategoryDetailWidgetState::runSaveNewSubcategory(QString title) {
    // saving_ is set before the first await, so a second press during a save returns false and
    // inserts nothing.
    if (saving_ || !hasCategory()) co_return false;
    QPointer<CategoryDetailWidgetState> self(this);
    const QString trimmed = title.trimmed();
    // A title of blanks only is refused like an empty one.
    fieldError_ = trimmed.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("f67q5osu")) : QString();
    emit fieldChanged();
    // " Food " goes on as "Food", while three blanks trim to nothing and stop here with the error
    // set. Being offline stops here too, with any earlier error already cleared.
    if (trimmed.isEmpty() || !ensureOnline()) co_return false;
    saving_ = true;
    emit fieldChanged();
    bool saved = false;
    try {
        // The wallet comes from the category's own row, not from the app's current wallet, so the
        // ownership test and the inserted row name the same one.
        const qint64 walletId = category_.data().value(QStringLiteral("wallet_id")).toInteger();
        if (co_await confirmWalletOwner(walletId)) {
            QJsonObject row;
            row.insert(QStringLiteral("category_id"), *category_.id());
            row.insert(QStringLiteral("title"), trimmed);
            row.insert(QStringLiteral("wallet_id"), walletId);
            co_await RepositoryRegistry::instance().subcategory().insert(row);
            saved = true;
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("insert failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(CategoryStrings::writeFailed());
    }
    // The insert may have succeeded though the page is gone; the result is still returned, but no
    // member may be touched.
    if (!self) co_return saved;
    // Cleared after success, refusal and failure alike, so the user can try again. Only success
    // closes the field; otherwise it stays open.
    saving_ = false;
    if (saved) {
        showField_ = false;
        subcategoryAdded_ = true;
        emit fieldCleared();
    }
    emit fieldChanged();
    emit listChanged();
    if (saved) refresh();
    co_return saved;
}

void CategoryDetailWidgetState::optionsClosed() { refresh(); }

void CategoryDetailWidgetState::categoryDeleted() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Popping comes first so that top() below is the page underneath. If that is the category
    // page, nothing is pushed.
    router->pop();
    // Opened from elsewhere than the category page: that page is shown instead.
    if (router->top() && router->top()->routeName() != u"Category") router->pushNamed(QStringLiteral("Category"));
}

void CategoryDetailWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
