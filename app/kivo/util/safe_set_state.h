#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

// Applies a page state's change only while the state still exists: asynchronous work
// that outlives its page keeps a QPointer and ends here harmlessly.
template <class State, class Change>
void safeSetState(const QPointer<State>& state, Change&& change) {
    if (state) std::forward<Change>(change)();
}
