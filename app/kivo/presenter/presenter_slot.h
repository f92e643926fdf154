#pragma once

#include <QPointer>
#include <functional>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

// One sheet or dialog at a time in a presenter's slot, which the window's host shows.
// A second opening waits for the open one to close. `Sheet` has `isClosed()` and a
// `finished` signal sent once when it closes. Gives the closed sheet (gone only if
// something else deleted it) for its result; the caller deletes it later.
template <typename Sheet>
QCoro::Task<QPointer<Sheet>> presentInSlot(QPointer<Sheet>& slot, std::function<Sheet*()> make,
                                           std::function<void()> slotChanged) {
    while (slot && !slot->isClosed()) co_await qCoro(slot.data(), &Sheet::finished);
    Sheet* sheet = make();
    QPointer<Sheet> shown(sheet);
    slot = sheet;
    slotChanged();
    if (!sheet->isClosed()) co_await qCoro(sheet, &Sheet::finished);
    if (slot == shown) {
        slot = nullptr;
        slotChanged();
    }
    co_return shown;
}

// For tests: ends the sheet left open in a slot. The presenters live as long as the
// process and would show it again in the next window; its opener never resumes.
template <typename Sheet>
void dropSlotForTesting(QPointer<Sheet>& slot, const std::function<void()>& slotChanged) {
    if (!slot) return;
    slot->deleteLater();
    slot = nullptr;
    slotChanged();
}
