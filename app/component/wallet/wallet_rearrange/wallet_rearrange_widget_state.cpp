/*
 * Keeps the order sheet's list, applies drops and unarchiving to it and writes the order back as
 * one membership update per wallet. start() fills the list from the handed-in rows and then reads
 * the archived ones. drop() and runUnarchive() change the model first and then call
 * _scheduleSave(), so the view shows the new order before it is stored. saving_ admits one save
 * loop at a time, and saveAgain_ asks that loop for another pass. The coroutines can outlive the
 * object, so after an await they check a QPointer before they touch a member.
 */
#include "component/wallet/wallet_rearrange/wallet_rearrange_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <vector>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/wallet/archived_wallets/unarchive_wallet.h"
#include "component/wallet/wallet_rearrange/reorder_wallets.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_settings_strings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[WalletOrder]");

// Only the view gets the substitute text; the model keeps the empty name.
QString shownName(const QString& name) { return name.isEmpty() ? AppStrings::wallet() : name; }

}  // namespace

WalletRearrangeWidgetState::WalletRearrangeWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<WalletRearrangeModel>()) {
    model_->init(ModelContext());
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &WalletRearrangeWidgetState::textsChanged);
}

QVariantMap WalletRearrangeWidgetState::texts() const {
    return {{QStringLiteral("archived"), AppStrings::archived()}, {QStringLiteral("unarchive"), AppStrings::unarchive()}};
}

WalletRearrangeWidgetState::~WalletRearrangeWidgetState() { model_->dispose(); }

// Only stores the rows; the model takes them over when load() runs.
void WalletRearrangeWidgetState::setWalletList(const QVariantList& rows) {
    walletList_ = rows;
    emit walletListChanged();
}

QVariantList WalletRearrangeWidgetState::wallets() const {
    QVariantList out;
    for (const WalletDataStruct& w : model_->wallets)
        out.append(QVariantMap{{QStringLiteral("walletId"), w.id()},
                               {QStringLiteral("name"), shownName(w.name())},
                               {QStringLiteral("sequence"), w.sequence()}});
    return out;
}

// The busy flag comes from unarchiving_, so a change to that set needs archivedChanged just as a
// change to the rows does.
QVariantList WalletRearrangeWidgetState::archivedRows() const {
    QVariantList out;
    for (const WalletViewWithMembersRow& row : archived_)
        out.append(QVariantMap{{QStringLiteral("walletId"), row.id().value_or(0)},
                               {QStringLiteral("name"), row.name().value_or(QString())},
                               {QStringLiteral("busy"), unarchiving_.contains(row.id().value_or(0))}});
    return out;
}

void WalletRearrangeWidgetState::start() { startTask(load(), kTag); }

QCoro::Task<void> WalletRearrangeWidgetState::load() {
    // Cleared first, so that a second start() replaces the list instead of appending to it.
    model_->wallets.clear();
    for (const QVariant& value : walletList_) {
        const WalletViewWithMembersRow row(QJsonObject::fromVariantMap(value.toMap()));
        WalletDataStruct item;
        item.id = row.id().value_or(0);
        item.name = row.name().value_or(QString());
        item.sequence = row.sequence().value_or(0);
        model_->addToWallets(item);
    }
    // Sent before the read below, so the active wallets show without waiting for the archived
    // ones.
    emit walletsChanged();
    QPointer<WalletRearrangeWidgetState> self(this);
    // Offline, or when the read fails, the archived section stays away.
    QList<WalletViewWithMembersRow> archived;
    try {
        archived = co_await RepositoryRegistry::instance().wallet().queryArchivedWalletView(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("archived wallets not read: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self) co_return;
    archived_ = archived;
    emit archivedChanged();
}

// Every entry comes back with its sequence equal to its index, which is what the save writes. An
// index outside the list keeps the order but still renumbers and schedules a save.
void WalletRearrangeWidgetState::drop(int oldIndex, int newIndex) {
    QList<WalletDataStruct> copy = model_->wallets;
    model_->lastReorderResult = reorderWallets(copy, oldIndex, newIndex);
    model_->wallets = model_->lastReorderResult;
    emit walletsChanged();
    _scheduleSave();
}

// During a save only the flag is set: the loop reads the model afresh on its next pass, so three
// drops during one pass cost a single extra pass.
void WalletRearrangeWidgetState::_scheduleSave() {
    if (saving_) {
        saveAgain_ = true;
        return;
    }
    if (!ensureOnline()) return;
    startTask(saveLoop(), kTag);
}

QCoro::Task<void> WalletRearrangeWidgetState::saveLoop() {
    QPointer<WalletRearrangeWidgetState> self(this);
    const QString userId = signedInUserId();
    // QCoro tasks run at once up to their first suspension, so this happens before _scheduleSave()
    // returns and the next drop already finds saving_ set.
    setSaving(true);
    bool failed = false;
    do {
        // Reset before the snapshot is taken: a drop that arrives during the awaits below sets it
        // again and is not lost.
        saveAgain_ = false;
        QList<WalletDataStruct> snapshot;
        for (const WalletDataStruct& w : model_->wallets) {
            // An id of 0 stands for a missing id, so there is no membership to update. The others
            // keep their numbers: ids 5, 0, 7 are written as 5 with sequence 0 and 7 with sequence
            // 2.
            if (w.id() != 0) snapshot.append(w);
        }
        if (snapshot.isEmpty()) break;
        // Every wallet's sequence at once, then wait for all of them.
        WalletRepository& wallets = RepositoryRegistry::instance().wallet();
        std::vector<QCoro::Task<void>> updates;
        updates.reserve(snapshot.size());
        for (const WalletDataStruct& w : snapshot) {
            QJsonObject data;
            data.insert(QStringLiteral("sequence"), w.sequence());
            updates.push_back(wallets.updateMember(data, userId, w.id()));
        }
        // The try block sits inside the loop, so one failed update is noted and the remaining ones
        // are still awaited.
        for (QCoro::Task<void>& update : updates) {
            try {
                co_await update;
            } catch (const std::exception& e) {
                logLine(kTag, QStringLiteral("sequence not saved: ") + QString::fromUtf8(e.what()));
                failed = true;
            }
        }
        // A sheet closed meanwhile has nothing more to save.
        if (!self) co_return;
    } while (saveAgain_ && !failed);
    // After a failure no further pass runs, even if a drop asked for one. The shown order stays,
    // and the next save writes the whole list again.
    if (failed) {
        saveAgain_ = false;
        showAppSnackBar(WalletSettingsStrings::orderSaveFailed());
    }
    setSaving(false);
}

QCoro::QmlTask WalletRearrangeWidgetState::unarchive(qint64 walletId) { return runUnarchive(walletId); }

QCoro::Task<void> WalletRearrangeWidgetState::runUnarchive(qint64 walletId) {
    // A second request for a wallet that is already being unarchived is ignored, so it cannot be
    // added to the list twice.
    if (walletId == 0 || unarchiving_.contains(walletId)) co_return;
    if (!ensureOnline()) co_return;
    QPointer<WalletRearrangeWidgetState> self(this);
    unarchiving_.insert(walletId);
    emit archivedChanged();
    // The name is copied before the await, because a load() that finishes meanwhile replaces
    // archived_.
    QString name;
    for (const WalletViewWithMembersRow& row : archived_) {
        if (row.id().value_or(0) == walletId) name = row.name().value_or(QString());
    }
    const bool done = co_await unarchiveWallet(walletId, kTag);
    if (!self) co_return;
    unarchiving_.remove(walletId);
    // The wallet is no longer busy but stays in the archived section, where it can be tried again.
    if (!done) {
        showAppSnackBar(WalletSettingsStrings::saveFailed());
        emit archivedChanged();
        co_return;
    }
    WalletDataStruct item;
    item.id = walletId;
    item.name = name;
    // Only provisional: with sequences 0, 2, 5 the new wallet gets 3, which lies among the others,
    // and the renumbering below turns the four into 0, 1, 2, 3.
    item.sequence = model_->wallets.size();
    model_->addToWallets(item);
    // The handed-in sequences may have gaps or repeats (the user's other memberships
    // count too): the saved order is the shown one, 0 to n-1, with the wallet last.
    model_->wallets = renumberWallets(model_->wallets);
    archived_.removeIf([walletId](const WalletViewWithMembersRow& row) { return row.id().value_or(0) == walletId; });
    emit walletsChanged();
    emit archivedChanged();
    _scheduleSave();
}

void WalletRearrangeWidgetState::setSaving(bool saving) {
    if (saving_ == saving) return;
    saving_ = saving;
    emit savingChanged();
}
