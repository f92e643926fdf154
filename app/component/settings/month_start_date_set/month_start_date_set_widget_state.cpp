/*
 * Loads the profile's month start day, lets the wheel change it and writes it back.
 * _loadCurrentDay has to succeed before _save does anything, because only it sets ready_. Both
 * coroutines hold a QPointer to the dialog, which may be destroyed while they wait, and check it
 * before they touch a member again. All properties share stateChanged, so it is emitted after a
 * group of fields is set.
 */
#include "component/settings/month_start_date_set/month_start_date_set_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTag = u"[MonthStartDateSet]"_s;
}

MonthStartDateSetWidgetState::MonthStartDateSetWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<MonthStartDateSetModel>()) {
    model_->init({});
}

MonthStartDateSetWidgetState::~MonthStartDateSetWidgetState() { model_->dispose(); }

int MonthStartDateSetWidgetState::clampedDay(std::optional<qint64> stored) {
    // Clamped as a 64-bit value before narrowing, so a huge number cannot wrap into the range: 31
    // becomes 28, 0 becomes 1.
    return int(std::clamp<qint64>(stored.value_or(1), 1, kLastDay));
}

QCoro::Task<void> MonthStartDateSetWidgetState::_loadCurrentDay() {
    QPointer<MonthStartDateSetWidgetState> self(this);
    std::optional<ProfileRow> profile;
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrentAllColumns(signedInUserId());
    } catch (const std::exception& e) {
        logLine(kTag, u"profile read failed: "_s + QString::fromUtf8(e.what()));
        if (!self) co_return;
        errorText_ = failedWriteReason(e);
        emit stateChanged();
        // ready_ stays false, which keeps Confirm off.
        co_return;
    }
    if (!self) co_return;
    // A read that succeeds without a profile, or with no day in it, starts on day 1 and still
    // allows Confirm.
    chosenDay_ = clampedDay(profile ? profile->monthStart() : std::nullopt);
    ready_ = true;
    emit stateChanged();
}

void MonthStartDateSetWidgetState::choose(int index) {
    // Index 0 gives day 1 and 27 gives day 28; an index outside the wheel lands on the nearest
    // end, so -1 gives 1.
    const int day = std::clamp(index + 1, 1, kLastDay);
    if (day == chosenDay_) return;
    chosenDay_ = day;
    emit stateChanged();
}

QCoro::Task<void> MonthStartDateSetWidgetState::_save() {
    if (!canConfirm()) co_return;
    if (!ensureOnline()) co_return;
    saving_ = true;
    errorText_.clear();
    emit stateChanged();
    QPointer<MonthStartDateSetWidgetState> self(this);
    QJsonObject values;
    values.insert(u"month_start"_s, chosenDay_);
    try {
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
    } catch (const std::exception& e) {
        // Reported before the check on self, so a failure is not lost when the dialog is already
        // gone.
        reportFailedWrite(kTag, u"month start"_s, e);
        if (!self) co_return;
        saving_ = false;
        errorText_ = failedWriteReason(e);
        emit stateChanged();
        co_return;
    }
    // saving_ stays true after a success, so Confirm cannot start a second write while the dialog
    // closes.
    if (self) ViewDialogRequest::finishFor(this, true);
}

QCoro::Task<void> showMonthStartDialog() {
    auto* dialog = new MonthStartDateSetWidgetState;
    // The read starts before the view opens; until it ends the dialog shows with ready false.
    startTask(dialog->_loadCurrentDay(), kTag);
    co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/settings/month_start_date_set/MonthStartDateSetWidget.qml"_s), dialog);
}
