/*
 * Turns an island entry into the map its view reads. islandLayoutOf picks the layout from the
 * entry and the family, and that choice then decides which keys exist: a message alone, a bubble
 * for small, or title, headline and subtitle for medium. Pictures pass through as addresses, not
 * as image data.
 */
#include "widget_extension/views/island_view_model.h"

#include <QUrl>

#include "widget_extension/common/widget_texts.h"
#include "widget_extension/island/island_texts.h"
#include "widget_extension/views/view_colors.h"

namespace {

// QML resolves a bare path against the document that uses it, which for a view loaded from
// resources would point into the resources; the file address keeps it on disk.
QString pictureAddress(const StorePicture& picture) {
    return picture.isNull() ? QString() : QUrl::fromLocalFile(picture.filePath()).toString();
}

QString layoutName(IslandLayout layout) {
    // Both message layouts share one name; islandViewModel tells them apart by the text it
    // inserts. Without a default case the compiler can warn when a new layout is not handled.
    switch (layout) {
    case IslandLayout::Small: return QStringLiteral("small");
    case IslandLayout::Medium: return QStringLiteral("medium");
    case IslandLayout::SignedOutMessage:
    case IslandLayout::StartMessage: break;
    }
    return QStringLiteral("message");
}

}  // namespace

QVariantMap islandViewModel(const DovraIslandEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                            WidgetAppearance appearance) {
    // Only the medium family asks for the medium form; every other family passes false.
    const IslandLayout layout = islandLayoutOf(entry, family == WidgetFamily::Medium);
    const bool warn = islandWarns(entry.state);
    QVariantMap m{{QStringLiteral("colors"), sharedViewColors(appearance)},
                  {QStringLiteral("layout"), layoutName(layout)}};
    if (layout == IslandLayout::SignedOutMessage || layout == IslandLayout::StartMessage) {
        m.insert(QStringLiteral("message"),
                 texts.localizedWidgetString(layout == IslandLayout::SignedOutMessage
                                                 ? QStringLiteral("widget_logged_out_message")
                                                 : QStringLiteral("island_start")));
        return m;
    }
    const bool medium = layout == IslandLayout::Medium;
    m.insert(QStringLiteral("picture"), pictureAddress(medium ? entry.medium : entry.small));
    m.insert(QStringLiteral("mascot"), pictureAddress(entry.dovra));
    m.insert(QStringLiteral("foggy"), entry.state == DovraIslandEntry::State::Foggy);
    m.insert(QStringLiteral("warn"), warn);
    if (medium) {
        m.insert(QStringLiteral("title"), texts.localizedWidgetString(QStringLiteral("island_widget_title")));
        m.insert(QStringLiteral("headline"), islandHeadline(entry, texts));
        m.insert(QStringLiteral("subtitle"), islandSubtitle(entry, texts));
    } else {
        m.insert(QStringLiteral("bubble"), islandBubbleText(entry, texts));
    }
    return m;
}
