/*
 * Shows the alert card through the app presenter: showAlertInformation() hands openView() a new
 * state object holding both texts and waits for it, and close() finishes the request that belongs
 * to that same object.
 */
#include "component/common/alert_information/alert_information_dialog.h"

#include <QUrl>

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"

namespace {
const QUrl kView(QStringLiteral("qrc:/qt/qml/Dovra/component/common/alert_information/AlertInformationDialog.qml"));
}  // namespace

AlertInformationDialogState::AlertInformationDialogState(QString title, QString message)
    : title_(std::move(title)), message_(std::move(message)) {}

void AlertInformationDialogState::close() { ViewDialogRequest::finishFor(this); }

QCoro::Task<void> showAlertInformation(QString title, QString message) {
    co_await AppPresenter::instance().openView(kView, new AlertInformationDialogState(std::move(title), std::move(message)));
}
