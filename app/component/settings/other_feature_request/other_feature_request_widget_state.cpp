/*
 * Takes a suggestion from the field to the backend. send() goes through its checks in order,
 * field, sign-in, connection, and only then marks itself as sending and writes. After each wait it
 * checks through a QPointer that the sheet still exists before touching its members.
 */
#include "component/settings/other_feature_request/other_feature_request_widget_state.h"

#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/feature_request_strings.h"
#include "repositories/feature_request_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

using namespace Qt::StringLiterals;

OtherFeatureRequestWidgetState::OtherFeatureRequestWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<OtherFeatureRequestModel>()) {
    model_->init({});
}

OtherFeatureRequestWidgetState::~OtherFeatureRequestWidgetState() { model_->dispose(); }

void OtherFeatureRequestWidgetState::setText(const QString& text) {
    // An unchanged text emits nothing, so a two-way binding on the field does not loop.
    if (text == model_->text) return;
    model_->text = text;
    emit changed();
}

QCoro::Task<bool> OtherFeatureRequestWidgetState::send() {
    if (sending_) co_return false;
    const bool valid = model_->validate();
    // Emitted for either outcome: a failed check shows its error, and a passed one clears the
    // error left by an earlier try.
    emit changed();
    if (!valid) co_return false;
    if (signedInUserId().isEmpty()) {
        emit finished();
        if (AppRouter* router = appNavigatorKey().currentRouter()) router->goNamed(u"Welcome"_s);
        co_return false;
    }
    if (!ensureOnline()) co_return false;
    sending_ = true;
    QPointer<OtherFeatureRequestWidgetState> self(this);
    // Copied before the wait, so typing meanwhile does not change what is sent.
    const QString request = model_->text;
    try {
        co_await RepositoryRegistry::instance().featureRequests().sendOtherRequest(request);
    } catch (const std::exception& e) {
        reportFailedWrite(u"[FeatureRequest]"_s, u"feature suggestion"_s, e);
        if (self) sending_ = false;
        co_return false;
    }
    // The text is stored by now, so the result is true even when the sheet is gone.
    if (!self) co_return true;
    co_await showAppNoticeDialog(FeatureRequestStrings::requestReceived());
    if (!self) co_return true;
    // Released only after the notice is closed; until then a second Send returns at the top
    // instead of storing the same text twice.
    sending_ = false;
    model_->text.clear();
    emit changed();
    emit finished();
    co_return true;
}
