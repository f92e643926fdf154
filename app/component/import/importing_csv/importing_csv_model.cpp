/*
 * Ties a dialog to a C++ scope: the ImportingCSVDialog constructor starts openView without waiting
 * for it, and the destructor ends it by finishing the request through the model.
 */
#include "component/import/importing_csv/importing_csv_model.h"

#include <QUrl>

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"

namespace {

const QUrl kView(QStringLiteral("qrc:/qt/qml/Dovra/component/import/importing_csv/ImportingCSVWidget.qml"));

QCoro::Task<void> showWhileWriting(ImportingCSVModel* model) { co_await AppPresenter::instance().openView(kView, model); }

}  // namespace

void ImportingCSVModel::close() { ViewDialogRequest::finishFor(this, true); }

ImportingCSVDialog::ImportingCSVDialog(int rowCount) : model_(new ImportingCSVModel(rowCount)) {
    // The presenter's request owns the state from here on.
    startTask(showWhileWriting(model_.data()), QStringLiteral("[CsvImport]"));
}

ImportingCSVDialog::~ImportingCSVDialog() {
    // The request may have dropped the model already; the QPointer is then null and there is
    // nothing left to close.
    if (model_) model_->close();
}
