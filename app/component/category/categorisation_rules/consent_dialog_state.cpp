/*
 * Keeps the dialog's answer final: the first close() or dismiss() sets `closed_`, after which the
 * box and the result no longer change.
 */
#include "component/category/categorisation_rules/consent_dialog_state.h"

void ConsentDialogState::setRemember(bool remember) {
    if (remember == remember_ || closed_) return;
    remember_ = remember;
    emit rememberChanged();
}

void ConsentDialogState::close(bool allowed) {
    if (closed_) return;
    closed_ = true;
    // Stored before `finished` is sent, so that listeners can read it.
    result_ = ConsentResult{allowed, remember_};
    emit finished();
}

void ConsentDialogState::dismiss() {
    if (closed_) return;
    closed_ = true;
    emit finished();
}
