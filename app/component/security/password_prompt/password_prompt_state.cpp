/*
 * Asks for the login password in a dialog and hands it to the waiting coroutine. askLoginPassword
 * shares one slot with the prompt and waits in openView; submit fills the slot and then finishes
 * the dialog with true, while cancel finishes it with false and leaves the slot alone.
 */
#include "component/security/password_prompt/password_prompt_state.h"

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/dialog_button_texts.h"
#include "l10n/app_lock_strings.h"

using namespace Qt::StringLiterals;

PasswordPromptState::PasswordPromptState(PasswordRequest request, AnswerSlot answer, QObject* parent)
    : QObject(parent), request_(std::move(request)), answer_(std::move(answer)) {}

QString PasswordPromptState::title() const { return AppLockStrings::promptTitle(); }

QString PasswordPromptState::message() const {
    if (!request_.retry) return {};
    // Several messages show one per line: two texts become "first\nsecond".
    return request_.messages.isEmpty() ? AppLockStrings::wrongPassword() : request_.messages.join(u'\n');
}

QString PasswordPromptState::passwordHint() const { return AppLockStrings::passwordHint(); }

QString PasswordPromptState::unlockText() const { return AppLockStrings::unlock(); }

QString PasswordPromptState::cancelText() const { return DialogButtonTexts::cancel(); }

void PasswordPromptState::submit(const QString& password) {
    if (password.isEmpty()) return;
    *answer_ = password;
    ViewDialogRequest::finishFor(this, true);
}

void PasswordPromptState::cancel() { ViewDialogRequest::finishFor(this, false); }

QCoro::Task<std::optional<QString>> askLoginPassword(PasswordRequest request) {
    auto answer = std::make_shared<std::optional<QString>>();
    auto* prompt = new PasswordPromptState(std::move(request), answer);
    const QVariant closedWith = co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/security/password_prompt/PasswordPromptDialog.qml"_s), prompt);
    // A close without a result counts as cancelled too, since an invalid QVariant converts to
    // false.
    if (!closedWith.toBool() || !*answer) co_return std::nullopt;
    // Moved, not copied: the one buffer the caller wipes.
    std::optional<QString> typed = std::move(*answer);
    // Moving out of an optional leaves it engaged with a moved-from string, so the slot the prompt
    // shares is emptied explicitly.
    answer->reset();
    co_return typed;
}
