/*
 * Shows the import card and turns its outcome into a follow-up. importNow stores the window before
 * it finishes the request with true; once that close resumes showImportPromptCard, it reads both
 * and starts the import sheet.
 */
#include "component/import/import_prompt/import_prompt_model.h"

#include <QUrl>

#include "component/import/import_sheet.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"

namespace {
const QUrl kView(QStringLiteral("qrc:/qt/qml/Dovra/component/import/import_prompt/ImportPromptWidget.qml"));
}  // namespace

void ImportPromptModel::importNow(QQuickWindow* window) {
    importWindow_ = window;
    ViewDialogRequest::finishFor(this, true);
}

void ImportPromptModel::skip() { ViewDialogRequest::finishFor(this); }

QCoro::Task<void> showImportPromptCard() {
    // The presenter's request owns the card's state and lets it go after the close.
    QPointer<ImportPromptModel> card(new ImportPromptModel);
    const QVariant chosen = co_await AppPresenter::instance().openView(kView, card.data());
    QQuickWindow* window = card ? card->importWindow() : nullptr;
    // Both are checked because skip finishes without passing true, and the window may have been
    // destroyed by the time the card has closed.
    if (chosen.toBool() && window) startTask(showImportSheet(window), QStringLiteral("[CsvImport]"));
}
