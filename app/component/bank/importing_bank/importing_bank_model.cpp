/*
 * Ties the importing dialog to the lifetime of an ImportingBankDialog object: the constructor
 * opens the view in a task of its own, and the destructor closes it through the model.
 */
#include "component/bank/importing_bank/importing_bank_model.h"

#include <QUrl>

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"

namespace {

const QUrl kView(QStringLiteral("qrc:/qt/qml/Dovra/component/bank/importing_bank/ImportingBankWidget.qml"));

QCoro::Task<void> showUntilClosed(ImportingBankModel* model) {
    co_await AppPresenter::instance().openView(kView, model);
}

}  // namespace

void ImportingBankModel::close() {
    // The value only ends the request; showUntilClosed() discards it.
    if (auto* request = qobject_cast<ViewDialogRequest*>(parent())) request->finish(QVariant(true));
}

ImportingBankDialog::ImportingBankDialog() : model_(new ImportingBankModel) {
    // The presenter's request owns the state from here on.
    startTask(showUntilClosed(model_.data()), QStringLiteral("[bank]"));
}

ImportingBankDialog::~ImportingBankDialog() {
    // The QPointer is null if the request has already deleted the model, and then there is nothing
    // left to close.
    if (model_) model_->close();
}
