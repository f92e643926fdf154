#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The long-press selection of a list of cards: a long press starts it with that card
// (a medium haptic pulse), taps then add or remove cards, and removing the last one
// ends it. The ids keep the order they were picked in.
class ListSelection {
public:
    bool active() const { return active_; }
    const QList<qint64>& ids() const { return ids_; }
    bool contains(qint64 id) const { return ids_.contains(id); }

    // False when nothing changed: an id of 0, or a selection already under way.
    bool longPress(qint64 id);
    // False for an id of 0.
    bool toggle(qint64 id);
    void clear();

    // "2 selected", in the current language.
    QString countText() const;

private:
    bool active_ = false;
    QList<qint64> ids_;
};
