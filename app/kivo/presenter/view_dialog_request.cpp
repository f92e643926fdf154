/*
 * Ends a view's dialog once, called on the request or through the view's state object.
 */
#include "kivo/presenter/view_dialog_request.h"

ViewDialogRequest::ViewDialogRequest(QUrl view, QObject* viewState, QObject* parent)
    : QObject(parent), view_(std::move(view)), viewState_(viewState) {}

void ViewDialogRequest::finish(const QVariant& result) {
    if (closed_) return;
    closed_ = true;
    emit finished(result);
}

// The dialog is found as the state's QObject parent; a state with another parent is ignored.
void ViewDialogRequest::finishFor(QObject* viewState, const QVariant& result) {
    if (auto* request = viewState ? qobject_cast<ViewDialogRequest*>(viewState->parent()) : nullptr) request->finish(result);
}
