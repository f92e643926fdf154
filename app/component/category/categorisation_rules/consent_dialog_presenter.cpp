/*
 * Gives C++ one process-wide presenter through which a consent dialog is opened and awaited, and
 * shares that same object with QML. open() fills the slot `current_` by way of presentInSlot,
 * waits, then reads the result from the dialog's state.
 */
#include "component/category/categorisation_rules/consent_dialog_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"

ConsentDialogPresenter::ConsentDialogPresenter(QObject* parent) : QObject(parent) {}

ConsentDialogPresenter& ConsentDialogPresenter::instance() {
    // Created on first use and not deleted, so it can outlive the QML engine.
    static ConsentDialogPresenter* presenter = new ConsentDialogPresenter(nullptr);
    return *presenter;
}

ConsentDialogPresenter* ConsentDialogPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without C++ ownership the engine could delete an object that instance() goes on handing out.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QCoro::Task<std::optional<ConsentResult>> ConsentDialogPresenter::open() {
    std::function<ConsentDialogState*()> make = [this] { return new ConsentDialogState(this); };
    std::function<void()> changed = [this] { emit currentChanged(); };
    const QPointer<ConsentDialogState> dialog = co_await presentInSlot(current_, std::move(make), std::move(changed));
    // The answer is copied before the dialog is released; a dialog that is already gone counts as
    // no answer.
    std::optional<ConsentResult> answer = dialog ? dialog->result() : std::nullopt;
    // The presenter is the dialog's parent and lives as long as the process, so finished dialogs
    // must be released here or they would pile up.
    if (dialog) dialog->deleteLater();
    co_return answer;
}

void ConsentDialogPresenter::resetForTesting() {
    dropSlotForTesting(current_, [this] { emit currentChanged(); });
}
