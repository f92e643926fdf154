/*
 * Fills the name field from the profile and saves what the user confirms. load() has to fill the
 * model before confirm() does anything, and it fills it even when the read fails, so the dialog
 * never stays in its loading state because of an error. Both check through a QPointer that the
 * dialog still exists after their wait.
 */
#include "component/settings/profile_name_ask/profile_name_ask_widget_state.h"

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
const QString kTag = u"[ProfileName]"_s;
}

ProfileNameAskWidgetState::ProfileNameAskWidgetState(bool dismissible, QObject* parent)
    : QObject(parent), model_(std::make_shared<ProfileNameAskModel>()), dismissible_(dismissible) {
    model_->init({});
}

ProfileNameAskWidgetState::~ProfileNameAskWidgetState() { model_->dispose(); }

QCoro::Task<void> ProfileNameAskWidgetState::load() {
    QPointer<ProfileNameAskWidgetState> self(this);
    std::optional<ProfileRow> profile;
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrentAllColumns(signedInUserId());
    } catch (const std::exception& e) {
        // Only logged: profile stays empty and the code below fills the field with an empty name.
        logLine(kTag, u"profile not read: "_s + QString::fromUtf8(e.what()));
    }
    // Checked after the wait, because another load may have filled the field in the meantime.
    if (!self || model_->filled()) co_return;
    model_->fill(profile ? profile->name().value_or(QString()) : QString());
    // Tells the view about both loading and name, which was null until now.
    emit loadedChanged();
}

QCoro::Task<bool> ProfileNameAskWidgetState::confirm() {
    // The order matters: name() is null until the model is filled, so validate() may only come
    // last.
    if (confirming_ || !model_->filled() || !model_->name()->validate()) co_return false;
    if (!ensureOnline()) co_return false;
    confirming_ = true;
    QPointer<ProfileNameAskWidgetState> self(this);
    // Trimmed into a copy before the wait; "  Ana " is saved as "Ana", and later typing does not
    // affect this save.
    const QString name = model_->name()->text().trimmed();
    bool saved = false;
    try {
        co_await RepositoryRegistry::instance().profile().updateName(signedInUserId(), name);
        saved = true;
    } catch (const std::exception& e) {
        reportFailedWrite(kTag, u"profile name"_s, e);
    }
    if (!self) co_return saved;
    // Cleared after a failure as well, so the user can try again with the text still in the field.
    confirming_ = false;
    if (saved) ViewDialogRequest::finishFor(this, true);
    co_return saved;
}

QCoro::Task<void> showProfileNameDialog(bool dismissible) {
    auto* dialog = new ProfileNameAskWidgetState(dismissible);
    startTask(dialog->load(), kTag);
    co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/settings/profile_name_ask/ProfileNameAskWidget.qml"_s), dialog);
}
