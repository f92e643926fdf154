/*
 * Supplies what the manual entry form adds to the shared form: its opening state, its wallet, the
 * row it stores and the streak step after a save. start() applies the category parameter and then
 * starts two loads in the background, the wallet's categories and the rows the streak is decided
 * from. On a save the base class checks the entry, calls writeRow and then afterWrite. The streak
 * step reads what the second load left in the members, so a save made before it ends works with
 * empty lists.
 */
#include "app_pages/transactions/add_transaction_manual/add_transaction_manual_widget_state.h"

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/nav/param_codecs.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/input_repository.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/rewards/streak_reward_service.h"

#include <QPointer>

AddTransactionManualWidgetState::AddTransactionManualWidgetState(QObject* parent) : TransactionFormState(parent) {}

// Only keeps the text; start() is where it is read. A value set after start() does not change the
// selected category.
void AddTransactionManualWidgetState::setCategory(const QString& serialized) {
    if (serialized == category_) return;
    category_ = serialized;
    emit categoryChanged();
}

void AddTransactionManualWidgetState::start() {
    selectedDate_ = Clock::instance().now();
    std::optional<CategoryDataStruct> given;
    if (!category_.isEmpty()) {
        try {
            given = ParamCodec<CategoryDataStruct>::read(category_);
        } catch (const std::exception&) {
            given.reset();  // an unreadable parameter opens the form without a category
        }
    }
    // The form always holds a category struct; without a parameter it stays empty.
    CategoryDataStruct selected;
    // Copies just these fields; the others keep the defaults of a new struct. The form takes over
    // the category's type as well, since runSave refuses an entry whose type differs from its
    // category's.
    if (given) {
        selected.title = given->title();
        selected.id = given->id();
        selected.type = given->type();
        selected.iconImageUrl = given->iconImageUrl();
        transactionType_ = given->type();
    }
    selectedCategory_ = selected;
    // Set before announceAll, which then tells the view about the amount together with the other
    // fields.
    setTypedAmount(QStringLiteral("0"));
    announceAll();
    // Neither load is waited for, so the form can be used while they run.
    startTask(loadWalletCategories(FFAppState::instance().currentWalletId(), true), QStringLiteral("[TxnForm]"));
    startTask(loadStreakRows(), QStringLiteral("[Streak]"));
}

// Reads both lists into locals and stores them together once both reads have ended. The reads have
// separate try blocks, so a failed first one does not stop the second.
QCoro::Task<void> AddTransactionManualWidgetState::loadStreakRows() {
    QPointer<AddTransactionManualWidgetState> self(this);
    ProfileRepository& profiles = RepositoryRegistry::instance().profile();
    const QString userId = signedInUserId();
    // Each read that fails leaves its list empty; the streak is then decided on what came.
    QList<ProfileWithDovraPersonalityRow> profileRows;
    QList<ProfileBadgesViewRow> badgeRows;
    try {
        profileRows = co_await profiles.queryWithPersonality(userId);
    } catch (const std::exception&) {
    }
    try {
        badgeRows = co_await profiles.queryBadges(userId);
    } catch (const std::exception&) {
    }
    if (!self) co_return;
    profileRows_ = profileRows;
    badgeRows_ = badgeRows;
}

QCoro::Task<bool> AddTransactionManualWidgetState::handleStreakUpdateIfNeeded() {
    QPointer<AddTransactionManualWidgetState> self(this);
    // The service hands over the week's and month's entries through this callback. It may run
    // after the form is gone, hence the check.
    StreakRewardService::OnInputData keep = [self](QList<InputRow> week, QList<InputRow> month) -> QCoro::Task<void> {
        if (self) self->weekInputs_ = week, self->monthInputs_ = month;
        co_return;
    };
    const StreakContext context{profileRows_, badgeRows_, streakHandled_};
    StreakRewardService service(FFAppState::instance().preference().showStreak());
    const bool credited = co_await service.handleStreakUpdate(keep, context);
    // Set only when the streak was credited, so a run that credits nothing leaves the form open to
    // another try.
    if (credited && self) self->streakHandled_ = true;
    co_return credited;
}

// The row is already stored here. Exceptions are caught because runSave would otherwise report a
// failed save and keep the form open, inviting a second copy of the entry.
QCoro::Task<void> AddTransactionManualWidgetState::afterWrite() {
    const QString tag = QStringLiteral("[Streak]");
    try {
        const std::optional<bool> ended = co_await withTimeLimit(handleStreakUpdateIfNeeded(), kStreakWaitMs);
        // This tests whether an answer came, not what it was: an answer of false is not a
        // time-out.
        if (!ended) logLine(tag, QStringLiteral("skipped (likely offline): no answer within 3 s"));
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("skipped (likely offline): ") + QString::fromUtf8(e.what()));
    }
}

QString AddTransactionManualWidgetState::amountHint() const {
    // A foreign entry has its currency set, by the definition of isForeignEntry, so it can be read
    // without a check.
    return isForeignEntry() ? *entryCurrency_ : FFAppState::instance().currency().symbol();
}

QString AddTransactionManualWidgetState::walletCurrency() const {
    const QString code = FFAppState::instance().currentWallet().currency().code();
    // Upper case matters because isForeignEntry compares the upper-cased entry currency with this
    // code. A wallet without a code counts as USD.
    return code.isEmpty() ? QStringLiteral("USD") : code.toUpper();
}

QString AddTransactionManualWidgetState::walletSymbol() const {
    return FFAppState::instance().currentWallet().currency().symbol();
}

qint64 AddTransactionManualWidgetState::targetWalletId() const { return FFAppState::instance().currentWalletId(); }

QDateTime AddTransactionManualWidgetState::dateWhenNeverPicked() const { return Clock::instance().now(); }

// Stores the entry, with amount in the wallet's currency. For 20 entered at a rate of 1.1 the row
// gets amount 22, original_amount 20 and exchange_rate 1.1. A foreign call needs a rate and an
// entry currency, which runSave has made sure of.
QCoro::Task<void> AddTransactionManualWidgetState::writeRow(double amount, double entered, bool foreign,
                                                            std::optional<double> rate) {
    QJsonObject row{{QStringLiteral("item"), itemText_}, {QStringLiteral("amount"), amount}};
    if (foreign) {
        row.insert(QStringLiteral("original_amount"), entered);
        row.insert(QStringLiteral("original_currency"), *entryCurrency_);
        row.insert(QStringLiteral("exchange_rate"), *rate);
    }
    row.insert(QStringLiteral("date"), serializedDate());
    row.insert(QStringLiteral("type"), transactionType_);
    row.insert(QStringLiteral("message_out"), QStringLiteral("Manual entry"));
    row.insert(QStringLiteral("message_in"), QStringLiteral("Manual Entry"));
    row.insert(QStringLiteral("category_id"), selectedCategory_ ? selectedCategory_->id() : 0);
    row.insert(QStringLiteral("wallet_id"), targetWalletId());
    // A missing subcategory is written as an explicit null, whereas a missing note or picture
    // leaves its key out.
    row.insert(QStringLiteral("subcategory_id"),
               selectedSubcategory_ ? QJsonValue(selectedSubcategory_->id()) : QJsonValue(QJsonValue::Null));
    const QString note = noteText_.trimmed();
    if (!note.isEmpty()) row.insert(QStringLiteral("note"), note);
    if (hasImage()) row.insert(QStringLiteral("image_url"), imageUrl());
    // If the insert throws, the analytics event is not sent and runSave reports the failure.
    // Nothing after this wait touches the form, which may be gone by then.
    co_await RepositoryRegistry::instance().input().insert(row);
    DovraAnalytics::transactionRowAdded(QStringLiteral("manual"), row);
}
