/*
 * Feeds the wallet chips from a watched query and proposes a wallet when the selection is not in
 * the list. setActive(true) listens to a shared stream; its single source subscription stores each
 * list in lastList_ before passing it on, and receive() then notifies QML and checks the
 * selection. selected_ is written only in setSelectedWalletId: taps and the fallback choice just
 * emit `changed` with a wallet row.
 */
#include "component/wallet/wallet_picker_row/wallet_picker_row_state.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "l10n/app_strings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

WalletPickerRowState::WalletPickerRowState(QObject* parent) : QObject(parent) {}

WalletPickerRowState::~WalletPickerRowState() = default;

QVariant WalletPickerRowState::selectedWalletId() const { return selected_ ? QVariant(*selected_) : QVariant(); }

void WalletPickerRowState::setSelectedWalletId(const QVariant& id) {
    std::optional<qint64> next;
    // An invalid or null QVariant means no selection.
    if (id.isValid() && !id.isNull()) next = id.toLongLong();
    if (next == selected_) return;
    selected_ = next;
    emit selectionChanged();
    emit listChanged();
    _ensureSelection();
}

Stream<WalletPickerRowState::Rows> WalletPickerRowState::_walletStream() {
    if (!shared_) {
        shared_.emplace();
        shared_->setOnListen([this] {
            // A source that is still active was only paused by the cancel handler below, so it is
            // resumed instead of opening a second watch.
            if (source_.isActive()) {
                source_.resume();
                return;
            }
            source_ = RepositoryRegistry::instance().wallet().watchWalletView(signedInUserId()).listen(
                [this](const Rows& rows) {
                    // Must come before add(): receive() ignores its argument and works from
                    // lastList_.
                    lastList_ = rows;
                    shared_->add(rows);
                },
                [this](std::exception_ptr error) { shared_->addError(error); });
        });
        // Pausing leaves lastList_ in place, so the chips keep the last list while the row is
        // inactive.
        shared_->setOnCancel([this] { source_.pause(); });
    }
    return shared_->stream();
}

void WalletPickerRowState::setActive(bool active) {
    if (active == this->active()) return;
    if (active) {
        listening_ = _walletStream().listen([this](const Rows& rows) { receive(rows); },
                                            [this](std::exception_ptr) {
                                                // The placeholder shows until the next list.
                                                lastList_.reset();
                                                emit listChanged();
                                            });
    } else {
        listening_.cancel();
    }
    emit activeChanged();
}

void WalletPickerRowState::receive(const Rows&) {
    emit listChanged();
    _ensureSelection();
}

void WalletPickerRowState::_ensureSelection() {
    if (!lastList_ || lastList_->isEmpty()) return;
    const Rows& rows = *lastList_;
    auto idIs = [](qint64 id) { return [id](const WalletViewWithMembersRow& r) { return r.id().value_or(0) == id; }; };
    // A selection found in the list stands. Otherwise the app's current wallet is proposed, or
    // else the first row: with wallets 3, 5 and 8 and selection 4, a current wallet 5 gives 5, and
    // a current wallet 9 gives 3.
    if (selected_ && std::any_of(rows.begin(), rows.end(), idIs(*selected_))) return;
    auto current = std::find_if(rows.begin(), rows.end(), idIs(FFAppState::instance().currentWalletId()));
    // A copy, because lastList_ may be replaced or reset before the deferred lambda runs.
    const WalletViewWithMembersRow chosen = current != rows.end() ? *current : rows.first();
    // After the frame, and only while the row still exists.
    QTimer::singleShot(0, this, [this, chosen] { emit changed(chosen.data().toVariantMap()); });
}

QVariantList WalletPickerRowState::chips() const {
    QVariantList list;
    if (!lastList_) return list;
    for (const WalletViewWithMembersRow& row : *lastList_) {
        const QString name = row.name().value_or(QString());
        // Without the test of selected_, a row that has no id would equal an empty selection and
        // show as selected.
        list.append(QVariantMap{{QStringLiteral("label"), name.isEmpty() ? AppStrings::wallet() : name},
                                {QStringLiteral("selected"), selected_ && row.id() == selected_}});
    }
    return list;
}

int WalletPickerRowState::selectedIndex() const {
    if (!lastList_ || !selected_) return -1;
    for (qsizetype i = 0; i < lastList_->size(); ++i)
        if ((*lastList_)[i].id() == selected_) return int(i);
    return -1;
}

QString WalletPickerRowState::placeholderName() const {
    const FFAppState& state = FFAppState::instance();
    // Id 0 stands for no current wallet, so the name is then left empty whatever the state holds.
    return state.currentWalletId() != 0 ? state.currentWalletName() : QString();
}

void WalletPickerRowState::tapChip(int index) {
    if (!lastList_ || index < 0 || index >= lastList_->size()) return;
    emit changed((*lastList_)[index].data().toVariantMap());
}

QVariant WalletPickerRowState::_scrollToSelected(qreal chipX, qreal chipWidth, qreal viewportWidth, qreal contentWidth,
                                                 qreal currentOffset) {
    // Sizes of zero come from a row not laid out yet. Returning before the flag is set keeps the
    // single scroll available for a later call.
    if (scrolledOnce_ || chipWidth <= 0 || viewportWidth <= 0) return {};
    scrolledOnce_ = true;
    const qreal maxOffset = std::max<qreal>(0, contentWidth - viewportWidth);
    // Centres the chip within the scrollable range. With a chip at 300, 100 wide, a viewport of
    // 400 and content of 900, the target is 150 of at most 500; a chip at 0 would give -150 and is
    // held at 0.
    const qreal target = std::clamp<qreal>(chipX + chipWidth / 2 - viewportWidth / 2, 0, maxOffset);
    // An invalid QVariant tells the caller not to move; a shift under one unit still uses up the
    // single scroll.
    if (std::abs(target - currentOffset) < 1) return {};
    return target;
}
