/*
 * Asks the coverage question as a coroutine: it hands a request to the host, waits for finished()
 * and returns the stored choice.
 */
#include "component/budget/budget_category_options/category_coverage_dialog.h"

#include <memory>
#include <qcoro/qcorosignal.h>

#include "l10n/budget_coverage_strings.h"

QString categoryCoverageChoiceText(CategoryCoverageChoice choice) {
    return choice == CategoryCoverageChoice::addToAllWallets ? QStringLiteral("CategoryCoverageChoice.addToAllWallets")
                                                             : QStringLiteral("CategoryCoverageChoice.trackCoveredOnly");
}

// The first answer wins. Both fields are set before the signal because the waiting coroutine reads
// choice() once it resumes.
void CategoryCoverageDialogRequest::finish(std::optional<CategoryCoverageChoice> choice) {
    if (closed_) return;
    closed_ = true;
    choice_ = choice;
    emit finished();
}

// The texts are taken by value, so they stay valid in the coroutine's frame. Deletion goes through
// deleteLater(), as the request may still be emitting finished() when the wait ends.
QCoro::Task<std::optional<CategoryCoverageChoice>> showCategoryWalletCoverageDialog(CategoryCoverageDialogHost& host,
                                                                                    QString categoryTitle,
                                                                                    QStringList coveredWalletNames,
                                                                                    QStringList missingWalletNames) {
    // The request lives as long as this wait; the host only shows it.
    std::unique_ptr<CategoryCoverageDialogRequest, void (*)(CategoryCoverageDialogRequest*)> request(
        new CategoryCoverageDialogRequest(BudgetCoverageStrings::title(categoryTitle),
                                          BudgetCoverageStrings::message(coveredWalletNames, missingWalletNames),
                                          BudgetCoverageStrings::addToOtherWallets(),
                                          BudgetCoverageStrings::trackOnly(int(coveredWalletNames.size()))),
        [](CategoryCoverageDialogRequest* r) { r->deleteLater(); });
    host.showCoverageDialog(request.get());
    // The host may answer inside showCoverageDialog(); the signal has then already passed, and
    // waiting for it would not end.
    if (!request->closed()) co_await qCoro(request.get(), &CategoryCoverageDialogRequest::finished);
    co_return request->choice();
}
