/*
 * Turns an available upgrade into an open dialog and the user's answer into its closing. The
 * opening function notes the alert, hands the presenter a state object and waits; the state closes
 * itself through ViewDialogRequest. The blocked flag decides both the message and whether either
 * button may close the dialog.
 */
#include "component/app_update/update_dialog/update_dialog_widget_state.h"

#include <QUrl>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/app_update_strings.h"
#include "platform/app_upgrade/app_upgrader.h"
#include "services/app_update/app_update_config.h"

using namespace Qt::StringLiterals;

UpdateDialogWidgetState::UpdateDialogWidgetState(QString storeVersion, bool blocked,
                                                 std::function<bool()> openReleasePage, QObject* parent)
    : QObject(parent), storeVersion_(std::move(storeVersion)), blocked_(blocked),
      openReleasePage_(std::move(openReleasePage)) {
    // Both texts are computed on each read, so this signal is all the bindings need to show them
    // in the new language.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &UpdateDialogWidgetState::languageChanged);
}

QString UpdateDialogWidgetState::message() const {
    LocalizationsScope& texts = LocalizationsScope::instance();
    if (blocked_) return texts.getText(u"update_required_message"_s);
    // An empty store version gets a placeholder wording, so the sentence never shows a gap where
    // {version} stood.
    const QString version = storeVersion_.isEmpty() ? AppUpdateStrings::unknownVersion() : storeVersion_;
    return texts.getText(u"update_available_message"_s).replace(u"{version}"_s, version);
}

QString UpdateDialogWidgetState::releaseNotes() const {
    return AppUpdateConfig::getReleaseNotes(LocalizationsScope::instance().languageCode()).trimmed();
}

void UpdateDialogWidgetState::later() {
    if (!blocked_) ViewDialogRequest::finishFor(this);
}

void UpdateDialogWidgetState::updateNow() {
    // An empty function counts as a page that could not open; testing it first also avoids the
    // exception that calling it would throw.
    if (!openReleasePage_ || !openReleasePage_()) {
        showAppSnackBar(AppUpdateStrings::releasePageUnavailable());
        return;
    }
    if (!blocked_) ViewDialogRequest::finishFor(this);
}

QCoro::Task<void> showUpdateDialog(AppUpgrader& upgrader, QString storeVersion, bool blocked) {
    upgrader.recordAlert();
    // The callback holds the upgrader by reference and runs on a later tap.
    auto* dialog = new UpdateDialogWidgetState(std::move(storeVersion), blocked,
                                               [&upgrader] { return upgrader.openReleasePage(); });
    co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/app_update/update_dialog/UpdateDialogWidget.qml"_s), dialog);
}
