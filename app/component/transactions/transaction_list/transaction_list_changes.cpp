#include "component/transactions/transaction_list/transaction_list_changes.h"

#include <QHash>

namespace {

// The position of each id in a list (of a repeated id, its last).
QHash<qint64, int> positionsOfIds(const TransactionListRows& entries) {
    QHash<qint64, int> positions;
    positions.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const TransactionListFigures& f = entries.figuresAt(i);
        if (f.has(TransactionListFigures::HasId)) positions.insert(f.id, i);
    }
    return positions;
}

void addStep(TransactionListChanges& changes, TransactionListChanges::Step::Kind kind, int count) {
    if (count <= 0) return;
    if (!changes.steps.isEmpty() && changes.steps.last().kind == kind) {
        changes.steps.last().count += count;
        return;
    }
    changes.steps.append({kind, count});
    if (kind != TransactionListChanges::Step::Keep) ++changes.rangeCount;
}

// Two lists picked in order out of one shared list (the narrowings of a search): a row
// both hold is the same entry at the same place, found by walking both lists' places
// together, with no table of ids to build at every keystroke.
TransactionListChanges betweenPlacesInOrder(const TransactionListRows& before, const TransactionListRows& after) {
    using Step = TransactionListChanges::Step;
    TransactionListChanges changes;
    int next = 0;  // the first row of the new list not yet placed
    int seen = 0;  // the first row of the new list whose place is not before the old row's
    for (int i = 0; i < before.size(); ++i) {
        const qsizetype place = before.placeInList(i);
        while (seen < after.size() && after.placeInList(seen) < place) ++seen;
        if (seen == after.size() || after.placeInList(seen) != place ||
            !before.figuresAt(i).has(TransactionListFigures::HasId)) {
            addStep(changes, Step::Remove, 1);
            continue;
        }
        addStep(changes, Step::Insert, seen - next);
        addStep(changes, Step::Keep, 1);
        next = ++seen;
    }
    addStep(changes, Step::Insert, int(after.size()) - next);
    return changes;
}

}  // namespace

TransactionListChanges TransactionListChanges::between(const TransactionListRows& before,
                                                       const TransactionListRows& after) {
    if (before.sharesListWith(after) && before.inListOrder() && after.inListOrder())
        return betweenPlacesInOrder(before, after);
    const QHash<qint64, int> afterPositions = positionsOfIds(after);
    // An old row is kept when its id comes later in the new list than the last kept
    // one; a row that moved up is removed and inserted again. Both lists are in the
    // same order (newest first), so nearly every common row is kept. Every new row is
    // either kept or inserted once, whatever the ids, so the steps always make the
    // new list.
    TransactionListChanges changes;
    int next = 0;  // the first row of the new list not yet placed
    for (int i = 0; i < before.size(); ++i) {
        const TransactionListFigures& f = before.figuresAt(i);
        const int at = f.has(TransactionListFigures::HasId) ? afterPositions.value(f.id, -1) : -1;
        if (at < next) {
            addStep(changes, Step::Remove, 1);
            continue;
        }
        addStep(changes, Step::Insert, at - next);
        addStep(changes, Step::Keep, 1);
        next = at + 1;
    }
    addStep(changes, Step::Insert, int(after.size()) - next);
    return changes;
}

TransactionListChanges TransactionListChanges::foldedAfter(int exactRanges) const {
    TransactionListChanges changes;
    qsizetype first = 0;  // the first step folded
    for (int ranges = 0; first < steps.size(); ++first) {
        if (steps[first].kind != Step::Keep && ++ranges > exactRanges) break;
        addStep(changes, steps[first].kind, steps[first].count);
    }
    qsizetype end = steps.size();
    if (end > first && steps[end - 1].kind == Step::Keep) --end;
    int removed = 0;
    int inserted = 0;
    for (qsizetype i = first; i < end; ++i) {
        if (steps[i].kind != Step::Insert) removed += steps[i].count;
        if (steps[i].kind != Step::Remove) inserted += steps[i].count;
    }
    addStep(changes, Step::Remove, removed);
    addStep(changes, Step::Insert, inserted);
    if (end < steps.size()) addStep(changes, Step::Keep, steps.last().count);
    return changes;
}
