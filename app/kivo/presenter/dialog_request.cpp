/*
 * Marks the dialog closed before emitting, so a nested answer() returns.
 */
#include "kivo/presenter/dialog_request.h"

void DialogRequest::answer(bool confirmed) {
    if (closed_) return;
    closed_ = true;
    emit finished(confirmed);
}
