/*
 * Chooses the island widget's layout and the text keys for its bubble, headline and subtitle. Each
 * text is picked by the entry's state, and some states have a second key that names the item. The
 * strings themselves come from the WidgetTexts passed in.
 */
#include "widget_extension/island/island_texts.h"

#include "widget_extension/common/widget_texts.h"

using State = DovraIslandEntry::State;

namespace {

// A key's text, filled with the item when the state's key for an item takes one.
QString withItem(const WidgetTexts& texts, const QString& plainKey, const QString& itemKey, const QString& item) {
    // The item key has a place for the item, so an empty item takes the plain key and leaves no
    // gap in the sentence.
    if (item.isEmpty()) return texts.localizedWidgetString(plainKey);
    return texts.format(itemKey, item);
}

}  // namespace

// The order matters: a signed-out entry gets its message even if it has pictures, and a missing
// small picture gives the start message even if the medium one is there.
IslandLayout islandLayoutOf(const DovraIslandEntry& entry, bool mediumFamily) {
    if (!entry.isLoggedIn) return IslandLayout::SignedOutMessage;
    if (entry.small.isNull()) return IslandLayout::StartMessage;
    if (mediumFamily && !entry.medium.isNull()) return IslandLayout::Medium;
    return IslandLayout::Small;
}

bool islandWarns(State state) { return state == State::Evening || state == State::Foggy; }

QString islandBubbleText(const DovraIslandEntry& entry, const WidgetTexts& texts) {
    switch (entry.state) {
    case State::Waiting:
        // Waiting shares its plain key with the headline, so without an item both say the same.
        return withItem(texts, QStringLiteral("island_log_today"), QStringLiteral("island_b_wait"), entry.item);
    case State::Evening: return texts.localizedWidgetString(QStringLiteral("island_b_evening"));
    case State::Brought:
        // Without an item, Brought reads exactly like Logged; only the item tells the two bubbles
        // apart.
        return withItem(texts, QStringLiteral("island_b_logged"), QStringLiteral("island_b_brought"), entry.item);
    case State::Logged: return texts.localizedWidgetString(QStringLiteral("island_b_logged"));
    case State::Foggy: return texts.localizedWidgetString(QStringLiteral("island_b_foggy"));
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

QString islandHeadline(const DovraIslandEntry& entry, const WidgetTexts& texts) {
    switch (entry.state) {
    case State::Waiting:
        return withItem(texts, QStringLiteral("island_log_today"), QStringLiteral("island_h_wait"), entry.item);
    case State::Evening: return texts.localizedWidgetString(QStringLiteral("island_h_evening"));
    case State::Brought:
        return withItem(texts, QStringLiteral("island_logged"), QStringLiteral("island_h_brought"), entry.item);
    case State::Logged: return texts.localizedWidgetString(QStringLiteral("island_logged"));
    case State::Foggy: return texts.localizedWidgetString(QStringLiteral("island_h_foggy"));
    }
    return {};
}

QString islandSubtitle(const DovraIslandEntry& entry, const WidgetTexts& texts) {
    switch (entry.state) {
    case State::Waiting: return texts.localizedWidgetString(QStringLiteral("island_s_wait"));
    case State::Evening: return texts.localizedWidgetString(QStringLiteral("island_s_evening"));
    case State::Brought: return texts.localizedWidgetString(QStringLiteral("island_s_brought"));
    case State::Logged:
        // The only subtitle that can be left out on purpose: its sentence is about the item, so
        // without one the text is empty.
        return entry.item.isEmpty() ? QString() : texts.format(QStringLiteral("island_s_tomorrow"), entry.item);
    case State::Foggy: return texts.localizedWidgetString(QStringLiteral("island_s_foggy"));
    }
    return {};
}
