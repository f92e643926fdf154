#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "kivo/widgets/haptic_feedback.h"

// "2 selected", in the current language.
QString selectionCountText(qsizetype count);

// The long-press selection of a list of cards: a long press starts it with that card
// (a medium haptic pulse), taps then add or remove cards, and removing the last one
// ends it. The ids keep the order they were picked in. A default id (0, an empty
// text) names no card.
template <typename Id>
class ListSelectionOf {
public:
    bool active() const { return active_; }
    const QList<Id>& ids() const { return ids_; }
    bool contains(const Id& id) const { return ids_.contains(id); }

    // False when nothing changed: no id, or a selection already under way.
    bool longPress(const Id& id) {
        if (id == Id{} || active_) return false;
        HapticFeedback::instance().mediumImpact();
        active_ = true;
        ids_ = {id};
        return true;
    }
    // False for no id.
    bool toggle(const Id& id) {
        if (id == Id{}) return false;
        if (ids_.removeAll(id) == 0) {
            ids_.append(id);
        } else if (ids_.isEmpty()) {
            active_ = false;
        }
        return true;
    }
    void clear() {
        active_ = false;
        ids_.clear();
    }

    QString countText() const { return selectionCountText(ids_.size()); }

private:
    bool active_ = false;
    QList<Id> ids_;
};

// Cards named by a row id.
using ListSelection = ListSelectionOf<qint64>;
