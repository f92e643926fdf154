#pragma once

#include <QString>

#include "widget_extension/island/island_entry.h"

class WidgetTexts;

// What the island widget shows of an entry: a message when nobody is signed in or no
// island picture exists yet, else the small layout (the small family, or a medium one
// without its picture) or the medium layout.
enum class IslandLayout { SignedOutMessage, StartMessage, Small, Medium };
IslandLayout islandLayoutOf(const DovraIslandEntry& entry, bool mediumFamily);

// The small layout's bubble text of the entry's state and item.
QString islandBubbleText(const DovraIslandEntry& entry, const WidgetTexts& texts);
// The medium layout's headline and subtitle (empty: no subtitle line).
QString islandHeadline(const DovraIslandEntry& entry, const WidgetTexts& texts);
QString islandSubtitle(const DovraIslandEntry& entry, const WidgetTexts& texts);
// Evening and foggy speak in the warning style: a cream bubble, brown subtitle.
bool islandWarns(DovraIslandEntry::State state);
