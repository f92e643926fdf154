/*
 * Turns the AI reply into three editable lists and stores them as budgets and savings goals. The
 * route parameter setters only parse and keep their texts; runStart then copies the results into
 * the working lists, so the parameters must be set before it runs. Edits wait on a timer per row
 * before they change a list, and runConfirm first takes in those still waiting. Timers, waiting
 * texts, invalid marks and stored marks all share one "section:index" key, so an entry must keep
 * its position in its list once the rows are shown.
 */
#include "app_pages/budget/budgetwith_a_i_outcome/budgetwith_a_i_outcome_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "backend/supabase/database/supa_serialize.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/auth_strings.h"
#include "l10n/budget_ai_strings.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/budget_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[BudgetwithAIOutcome]");


// Reads format and currency from the app state on each call, so a total that is read again picks
// up the current settings.
QString money(double amount) {
    const FFAppState& state = FFAppState::instance();
    const AmountFormatStruct& f = state.amountFormat();
    return formatAmount(amount, f.shortForm(), state.currency().symbol(), f.dotSeparator(), f.currencyAfter());
}

// Serves both proposal types, since it needs nothing but amount(). An empty list sums to 0.
template <typename T>
double sumOf(const QList<T>& list) {
    double sum = 0;
    for (const T& item : list) sum += item.amount();
    return sum;
}

// The method "ai" sets these events apart from those of the create-budget page, which sends the
// same event with "manual".
void captureCreated(const QString& feature) {
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), feature);
    properties.insert(QStringLiteral("method"), QStringLiteral("ai"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
}

}  // namespace

BudgetwithAIOutcomeWidgetState::BudgetwithAIOutcomeWidgetState(QObject* parent) : QObject(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("BudgetwithAIOutcome")}});
    // A language change makes the page read its texts again, because message() can fall back to a
    // localized one. rowsChanged is left out: it would rebuild the rows and replace what the user
    // typed.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit replyChanged();
        emit totalsChanged();
    });
}

BudgetwithAIOutcomeWidgetState::~BudgetwithAIOutcomeWidgetState() = default;

// The text is kept even when it cannot be parsed, so setting the same bad text again returns
// early. The savings list does not change here; runStart copies it from summary_.
void BudgetwithAIOutcomeWidgetState::setBudgetSummaryApiResponse(const QString& text) {
    if (text == summaryText_) return;
    summaryText_ = text;
    try {
        summary_ = ParamCodec<BudgetSummaryApiResponseStruct>::read(text);
    } catch (const std::exception&) {
        summary_.reset();  // an unreadable reply shows no message and no savings
    }
    emit replyChanged();
}

// A missing list and an unreadable one both end as no proposals. The needs and wants lists stay as
// they are until runStart sorts proposals_ into them.
void BudgetwithAIOutcomeWidgetState::setBudgetCategory(const QString& text) {
    if (text == categoryText_) return;
    categoryText_ = text;
    try {
        proposals_ = deserializeParamList<BudgetCategoryApiResponseStruct>(text, ParamType::DataStruct)
                         .value_or(QList<BudgetCategoryApiResponseStruct>());
    } catch (const std::exception&) {
        proposals_.clear();
    }
    emit replyChanged();
}

void BudgetwithAIOutcomeWidgetState::setBudgetRecurrence(const QString& recurrence) {
    if (recurrence == recurrence_) return;
    recurrence_ = recurrence;
    emit replyChanged();
}

void BudgetwithAIOutcomeWidgetState::setIsOnboarding(bool on) {
    if (on == isOnboarding_) return;
    isOnboarding_ = on;
    emit replyChanged();
}

// Any other recurrence, including one not set yet, gives an empty key.
QString BudgetwithAIOutcomeWidgetState::titleKey() const {
    if (recurrence_ == u"weekly") return QStringLiteral("lifd7rre");    // "Weekly budget suggestions"
    if (recurrence_ == u"biweekly") return QStringLiteral("bw2k8z4y");  // "Biweekly budget suggestions"
    if (recurrence_ == u"monthly") return QStringLiteral("m243ruoe");   // "Monthly budget suggestions"
    return {};
}

// A missing reply and a reply with an empty message both show the localized default text.
QString BudgetwithAIOutcomeWidgetState::message() const {
    const QString text = summary_ ? summary_->message() : QString();
    return text.isEmpty() ? AppStrings::message() : text;
}

QString BudgetwithAIOutcomeWidgetState::currencySymbol() const { return FFAppState::instance().currency().symbol(); }

void BudgetwithAIOutcomeWidgetState::start() { startTask(runStart(), kTag); }

// Fills the lists and announces them before the profile is requested, so the rows do not wait for
// the network. The profile is needed only later, by periodStart.
QCoro::Task<void> BudgetwithAIOutcomeWidgetState::runStart() {
    QPointer<BudgetwithAIOutcomeWidgetState> self(this);
    // Emptying both lists first keeps a second run from adding every proposal twice.
    needs_.clear();
    wants_.clear();
    // The type must match exactly; a proposal of any other type lands in neither list and is
    // neither shown nor written.
    for (const auto& p : proposals_) {
        if (p.type() == u"Needs") needs_.append(p);
        else if (p.type() == u"Wants") wants_.append(p);
    }
    savings_ = summary_ ? summary_->savings() : QList<SavingsApiResponseStruct>();
    emit rowsChanged();
    emit totalsChanged();
    try {
        std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        // The page may be destroyed while the query is suspended, so the member is touched only if
        // the guard still holds.
        if (self) profile_ = std::move(profile);
    } catch (const std::exception& e) {
        // Without the profile the monthly budgets start on the 1st.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

// Rows keep the order of the list, because the row's index is what editAmount later uses to find
// the entry.
QVariantList BudgetwithAIOutcomeWidgetState::categoryRows(const QList<BudgetCategoryApiResponseStruct>& list) {
    QVariantList rows;
    for (int i = 0; i < list.size(); ++i) {
        const auto& p = list[i];
        rows.append(QVariantMap{{QStringLiteral("title"), p.categoryTitle().isEmpty() ? QStringLiteral("title") : p.categoryTitle()},
                                {QStringLiteral("iconUrl"), p.categoryIcon()},
                                {QStringLiteral("amountText"), decimalNumberText(p.amount())}});
    }
    return rows;
}

QVariantList BudgetwithAIOutcomeWidgetState::savingsRows() const {
    QVariantList rows;
    for (int i = 0; i < savings_.size(); ++i) {
        const QString title = savings_[i].savingsTitle();
        // Only the shown title is shortened: one of 25 characters becomes its first 20 plus the
        // ellipsis, and one of exactly 20 stays whole. savings_ keeps the full title, which is
        // what writeSavings stores.
        rows.append(QVariantMap{
            {QStringLiteral("title"), title.isEmpty() ? QStringLiteral("title")
                                      : title.size() > 20 ? title.left(20) + QStringLiteral("…")
                                                          : title},
            {QStringLiteral("amountText"), decimalNumberText(savings_[i].amount())}});
    }
    return rows;
}

QString BudgetwithAIOutcomeWidgetState::needsTotal() const { return money(sumOf(needs_)); }
QString BudgetwithAIOutcomeWidgetState::wantsTotal() const { return money(sumOf(wants_)); }
QString BudgetwithAIOutcomeWidgetState::savingsTotal() const { return money(sumOf(savings_)); }

// The fourth Wants row, index 3, gets "1:3", since Wants is the second enum value. flushEdits
// splits the key again, so both must agree on the format.
QString BudgetwithAIOutcomeWidgetState::editKey(Section section, int index) {
    return QString::number(int(section)) + u':' + QString::number(index);
}

void BudgetwithAIOutcomeWidgetState::editAmount(Section section, int index, const QString& text) {
    const QString key = editKey(section, index);
    // A new key yields a null pointer in the hash, and the reference lets the timer made below be
    // stored straight into that slot.
    QTimer*& pause = pauses_[key];
    if (!pause) {
        pause = new QTimer(this);
        pause->setSingleShot(true);
        connect(pause, &QTimer::timeout, this, [this, section, index, key] {
            // Taking the text out marks the edit as done, so flushEdits will not apply it a second
            // time.
            applyEdit(section, index, pendingText_.take(key));
        });
    }
    pendingText_.insert(key, text);
    pause->start(kEditPauseMs);
}

void BudgetwithAIOutcomeWidgetState::applyEdit(Section section, int index, const QString& text) {
    bool ok = false;
    const double amount = text.toDouble(&ok);
    const QString key = editKey(section, index);
    // Text that is not a number keeps the proposal's amount, and the row says so.
    if (!ok) {
        invalid_.insert(key);
        emit invalidRowsChanged();
        return;
    }
    // Remembers whether the row was marked, so that a valid edit to an unmarked row sends no
    // needless signal.
    const bool wasInvalid = invalid_.remove(key);
    switch (section) {
    case Section::Needs:
    case Section::Wants: {
        const auto& list = section == Section::Needs ? needs_ : wants_;
        if (index < 0 || index >= list.size()) return;
        // The entry is replaced as a whole, so the fields that did not change must be carried over
        // one by one; one left out would be lost from the row.
        BudgetCategoryApiResponseStruct changed;
        changed.categoryTitle = list[index].categoryTitle();
        changed.categoryId = list[index].categoryId();
        changed.amount = amount;
        changed.type = list[index].type();
        changed.categoryIcon = list[index].categoryIcon();
        if (section == Section::Needs) updateNeedsCategoryAtIndex(index, changed);
        else updateWantsCategoryAtIndex(index, changed);
        break;
    }
    case Section::Savings: {
        if (index < 0 || index >= savings_.size()) return;
        SavingsApiResponseStruct changed;
        changed.savingsTitle = savings_[index].savingsTitle();
        changed.amount = amount;
        changed.type = savings_[index].type();
        updateSavingsAtIndex(index, changed);
        break;
    }
    }
    if (wasInvalid) emit invalidRowsChanged();
}

// Only the totals are announced. Sending rowsChanged as well would rebuild the rows while the user
// may still be typing in one.
void BudgetwithAIOutcomeWidgetState::updateNeedsCategoryAtIndex(int index, const BudgetCategoryApiResponseStruct& proposal) {
    if (index < 0 || index >= needs_.size()) return;
    needs_[index] = proposal;
    emit totalsChanged();
}

void BudgetwithAIOutcomeWidgetState::updateWantsCategoryAtIndex(int index, const BudgetCategoryApiResponseStruct& proposal) {
    if (index < 0 || index >= wants_.size()) return;
    wants_[index] = proposal;
    emit totalsChanged();
}

void BudgetwithAIOutcomeWidgetState::updateSavingsAtIndex(int index, const SavingsApiResponseStruct& proposal) {
    if (index < 0 || index >= savings_.size()) return;
    savings_[index] = proposal;
    emit totalsChanged();
}

// Applies every waiting edit at once. The keys are copied first because take() removes entries
// from the hash during the loop.
void BudgetwithAIOutcomeWidgetState::flushEdits() {
    const QStringList keys = pendingText_.keys();
    for (const QString& key : keys) {
        // The timer exists for every waiting text, since editAmount creates it before storing the
        // text. Left running, it would fire later, find no text, and mark the row invalid because
        // an empty text is not a number.
        pauses_.value(key)->stop();
        applyEdit(Section(key.section(u':', 0, 0).toInt()), key.section(u':', 1, 1).toInt(), pendingText_.take(key));
    }
}

// A biweekly budget starts today and a weekly one at the start of the current week. Every other
// recurrence takes the month path, which uses the profile's month start if one is loaded.
QDateTime BudgetwithAIOutcomeWidgetState::periodStart() const {
    const QDateTime now = Clock::instance().now();
    if (recurrence_ == u"weekly") return startOfWeek(now);
    if (recurrence_ == u"biweekly") return localDayStart(now.date());
    const std::optional<qint64> monthStart = profile_ ? profile_->monthStart() : std::nullopt;
    return currentMonthStartDate(monthStart ? std::optional<int>(int(*monthStart)) : std::nullopt);
}

QCoro::QmlTask BudgetwithAIOutcomeWidgetState::confirmTask() { return runConfirm(); }

QCoro::Task<bool> BudgetwithAIOutcomeWidgetState::runConfirm() {
    // Must come before the check below, because an edit still waiting may be the one that marks a
    // row invalid.
    flushEdits();
    // A row with text that is not a number is marked; nothing is written until it is fixed.
    if (!invalid_.isEmpty()) co_return false;
    QPointer<BudgetwithAIOutcomeWidgetState> self(this);
    // Clears the result of an earlier attempt, which would otherwise make a successful retry count
    // as failed.
    budgetsFailed_ = savingsFailed_ = false;
    // A QCoro task starts running when it is called, so creating both before awaiting either lets
    // the two series of writes overlap.
    QCoro::Task<void> budgets = writeBudgets();
    QCoro::Task<void> savings = writeSavings();
    // Both are awaited even if one fails, so no write is still running when the result is judged.
    // They catch their own write errors and report them through the two flags.
    co_await std::move(budgets);
    co_await std::move(savings);
    if (!self) co_return false;
    if (budgetsFailed_ || savingsFailed_) {
        showAppSnackBar(AuthStrings::somethingWentWrong());
        co_return false;
    }
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(QStringLiteral("Budget"));
    co_return true;
}

QCoro::Task<void> BudgetwithAIOutcomeWidgetState::writeBudgets() {
    QPointer<BudgetwithAIOutcomeWidgetState> self(this);
    struct Item {
        QString key;
        BudgetCategoryApiResponseStruct proposal;
        bool wants;
    };
    // The proposals are copied with their keys before the first suspension, so an edit made during
    // the writes cannot disturb the loop.
    QList<Item> items;
    for (int i = 0; i < wants_.size(); ++i) items.append({editKey(Section::Wants, i), wants_[i], true});
    for (int i = 0; i < needs_.size(); ++i) items.append({editKey(Section::Needs, i), needs_[i], false});
    const qint64 walletId = FFAppState::instance().currentWallet().id();
    for (const Item& item : items) {
        // A retry skips what is already stored: if the third of four budgets failed, the first two
        // keys are in written_ and the loop resumes at the third.
        if (item.proposal.amount() == 0 || written_.contains(item.key)) continue;
        QJsonObject row;
        row.insert(QStringLiteral("category_id"), item.proposal.categoryId());
        row.insert(QStringLiteral("title"), item.proposal.categoryTitle() +
                                                (item.wants ? BudgetAiStrings::wantsSuffix() : BudgetAiStrings::needsSuffix()));
        row.insert(QStringLiteral("wallet_id"), walletId);
        row.insert(QStringLiteral("amount"), item.proposal.amount());
        row.insert(QStringLiteral("recurrence"), recurrence_);
        row.insert(QStringLiteral("start_date"), supaSerialize<QDateTime>(periodStart()));
        BudgetRepository::Links links;
        links.walletIds.append(walletId);
        links.categoryIds.append(item.proposal.categoryId());
        try {
            co_await RepositoryRegistry::instance().budget().createBudget(row, links);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("budget not written: ") + QString::fromUtf8(e.what()));
            if (self) self->budgetsFailed_ = true;
            // The first failure ends the series; the remaining proposals stay unmarked and are
            // tried at the next Confirm.
            co_return;
        }
        if (!self) co_return;
        // Marked only after the repository call has succeeded, since a key in written_ is never
        // sent again.
        written_.insert(item.key);
        if (item.wants) captureCreated(QStringLiteral("budget"));
    }
}

QCoro::Task<void> BudgetwithAIOutcomeWidgetState::writeSavings() {
    QPointer<BudgetwithAIOutcomeWidgetState> self(this);
    // Works on copies, so the list and currency stay the same across the suspensions of the loop.
    const QList<SavingsApiResponseStruct> list = savings_;
    const CurrencyDataStruct currency = FFAppState::instance().currency();
    bool wroteAny = false;
    for (int i = 0; i < list.size(); ++i) {
        // The section prefix keeps goals apart from budgets in the shared written_ set: the first
        // goal is "2:0", the first need "0:0".
        const QString key = editKey(Section::Savings, i);
        // A goal of nothing is no goal.
        if (list[i].amount() == 0 || written_.contains(key)) continue;
        QJsonObject row;
        row.insert(QStringLiteral("title"), list[i].savingsTitle());
        row.insert(QStringLiteral("achieve_amount"), list[i].amount());
        row.insert(QStringLiteral("currency_code"), currency.code());
        row.insert(QStringLiteral("currency_symbol"), currency.symbol());
        row.insert(QStringLiteral("type"), QStringLiteral("recurring"));
        row.insert(QStringLiteral("recurrence"), recurrence_);
        try {
            co_await RepositoryRegistry::instance().goals().insertSavings(row);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("savings goal not written: ") + QString::fromUtf8(e.what()));
            if (self) self->savingsFailed_ = true;
            co_return;
        }
        if (!self) co_return;
        written_.insert(key);
        wroteAny = true;
    }
    if (wroteAny) captureCreated(QStringLiteral("savings_goal"));
}

void BudgetwithAIOutcomeWidgetState::tryAgain() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void BudgetwithAIOutcomeWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(QStringLiteral("Budget"));
}
