#include "component/common/list_selection/list_selection.h"

#include "kivo/widgets/haptic_feedback.h"
#include "l10n/list_selection_strings.h"

bool ListSelection::longPress(qint64 id) {
    if (id == 0 || active_) return false;
    HapticFeedback::instance().mediumImpact();
    active_ = true;
    ids_ = {id};
    return true;
}

bool ListSelection::toggle(qint64 id) {
    if (id == 0) return false;
    if (ids_.removeAll(id) == 0) {
        ids_.append(id);
    } else if (ids_.isEmpty()) {
        active_ = false;
    }
    return true;
}

void ListSelection::clear() {
    active_ = false;
    ids_.clear();
}

QString ListSelection::countText() const { return QString::number(ids_.size()) + u' ' + ListSelectionStrings::selected(); }
