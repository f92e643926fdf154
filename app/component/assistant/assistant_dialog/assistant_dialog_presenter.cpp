/*
 * Shows each dialog through a slot: a QPointer member that QML reads as a property, with a change
 * signal. An open call gives presentInSlot a factory and a notifier, waits for it to hand the
 * dialog back, then disposes of that dialog. The two dialogs use separate slots.
 */
#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"

#include <QQmlEngine>

#include "kivo/presenter/presenter_slot.h"

AssistantDialogPresenter::AssistantDialogPresenter(QObject* parent) : QObject(parent) {}

AssistantDialogPresenter& AssistantDialogPresenter::instance() {
    // Allocated once and never deleted, so no destructor runs during static teardown, when Qt's
    // application object may already be gone.
    static AssistantDialogPresenter* presenter = new AssistantDialogPresenter(nullptr);
    return *presenter;
}

AssistantDialogPresenter* AssistantDialogPresenter::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it on shutdown, leaving
    // instance() with a dangling reference.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QCoro::Task<void> AssistantDialogPresenter::openPersonalitySelection(bool dismissible) {
    std::function<DovraPersonalitySelectionWidgetState*()> make = [this, dismissible] {
        auto* dialog = new DovraPersonalitySelectionWidgetState(dismissible, this);
        // Loading begins inside the factory, so it runs only if presentInSlot really makes a
        // dialog.
        dialog->start();
        return dialog;
    };
    std::function<void()> changed = [this] { emit personalitySelectionChanged(); };
    const QPointer<DovraPersonalitySelectionWidgetState> dialog =
        co_await presentInSlot(personalitySelection_, std::move(make), std::move(changed));
    // The QPointer is null if the dialog was destroyed meanwhile. deleteLater waits for the event
    // loop, so dialog code still on the call stack can return first.
    if (dialog) dialog->deleteLater();
}

QCoro::Task<void> AssistantDialogPresenter::openReplyLanguage(bool dismissible) {
    std::function<DovraReplyLanguageWidgetState*()> make = [this, dismissible] {
        auto* dialog = new DovraReplyLanguageWidgetState(dismissible, this);
        dialog->start();
        return dialog;
    };
    std::function<void()> changed = [this] { emit replyLanguageChanged(); };
    const QPointer<DovraReplyLanguageWidgetState> dialog =
        co_await presentInSlot(replyLanguage_, std::move(make), std::move(changed));
    if (dialog) dialog->deleteLater();
}

void AssistantDialogPresenter::resetForTesting() {
    dropSlotForTesting(personalitySelection_, [this] { emit personalitySelectionChanged(); });
    dropSlotForTesting(replyLanguage_, [this] { emit replyLanguageChanged(); });
}
