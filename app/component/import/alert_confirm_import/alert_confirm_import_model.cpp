/*
 * Asks a yes or no question in a presenter view. showImportConfirm creates the model and waits in
 * openView; confirm or cancel finishes the request with true or false, which comes back as the
 * answer.
 */
#include "component/import/alert_confirm_import/alert_confirm_import_model.h"

#include <QUrl>

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"

namespace {
const QUrl kView(QStringLiteral("qrc:/qt/qml/Dovra/component/import/alert_confirm_import/AlertConfirmImportWidget.qml"));
}  // namespace

AlertConfirmImportModel::AlertConfirmImportModel(QString bubbleText, QString title, QString message)
    : bubbleText_(std::move(bubbleText)), title_(std::move(title)), message_(std::move(message)) {}

void AlertConfirmImportModel::confirm() { ViewDialogRequest::finishFor(this, true); }

void AlertConfirmImportModel::cancel() { ViewDialogRequest::finishFor(this, false); }

QCoro::Task<bool> showImportConfirm(QString bubbleText, QString message, QString title) {
    // The constructor takes the title before the message, the reverse of this function's order.
    auto* question = new AlertConfirmImportModel(std::move(bubbleText), std::move(title), std::move(message));
    const QVariant answer = co_await AppPresenter::instance().openView(kView, question);
    // An invalid QVariant converts to false, so no answer counts as no.
    co_return answer.toBool();
}
