/*
 * Checks what the island widget says and which layout it takes for a given entry. The text tests
 * build entries by hand from a state and an item, so no stored days are involved. The layout test
 * loads one real picture through islandEntryAt() and then varies copies of that entry.
 */
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/island/island_texts.h"

namespace {

using State = DovraIslandEntry::State;

DovraIslandEntry entryOf(State state, const char* item) {
    DovraIslandEntry entry;
    entry.state = state;
    entry.item = QString::fromLatin1(item);
    entry.isLoggedIn = true;
    return entry;
}

TEST(IslandTexts, BubbleHeadlineAndSubtitleByStateAndItem) {
    WidgetStoreFolder store;
    // No language is written to this store, and the expected texts are the English ones.
    const WidgetTexts texts = store.read().texts;
    struct Case {
        State state;
        const char* item;
        const char* bubble;
        const char* headline;
        const char* subtitle;
    };
    // The item is inserted as it is stored, article included, which is why one subtitle starts
    // with a small letter. An empty item selects a wording without it. Evening uses the same texts
    // whatever the item.
    const Case cases[] = {
        {State::Waiting, "", "Log today's spending!", "Log today's spending!", "Dovra is waiting for today's entry."},
        {State::Waiting, "a shell", "Log today and I'll bring a shell!", "Log today to get a shell",
         "Dovra is waiting for today's entry."},
        {State::Brought, "", "Thanks for logging!", "Logged today!", "Open Dovra to place it on your island."},
        {State::Brought, "a shell", "I brought you a shell!", "Dovra brought a shell!",
         "Open Dovra to place it on your island."},
        {State::Logged, "", "Thanks for logging!", "Logged today!", ""},
        {State::Logged, "a shell", "Thanks for logging!", "Logged today!", "a shell is on your island. See you tomorrow!"},
        {State::Evening, "a shell", "It's getting late… log today!", "Don't forget today's log",
         "The day ends soon. Keep your streak!"},
        {State::Foggy, "", "So foggy here… come back!", "Your island is foggy", "Log an entry to clear the fog."},
    };
    for (const Case& c : cases) {
        const DovraIslandEntry entry = entryOf(c.state, c.item);
        SCOPED_TRACE(islandStateName(c.state).toStdString() + " item=" + c.item);
        // The expected texts contain an ellipsis character outside Latin-1, so they have to be
        // read as UTF-8.
        EXPECT_EQ(islandBubbleText(entry, texts), QString::fromUtf8(c.bubble));
        EXPECT_EQ(islandHeadline(entry, texts), QString::fromUtf8(c.headline));
        EXPECT_EQ(islandSubtitle(entry, texts), QString::fromUtf8(c.subtitle));
    }
    EXPECT_TRUE(islandWarns(State::Evening));
    EXPECT_TRUE(islandWarns(State::Foggy));
    EXPECT_FALSE(islandWarns(State::Brought));
}

TEST(IslandTexts, LayoutFallsBackWhenPicturesAreMissing) {
    WidgetStoreFolder store;
    store.signIn();
    const QString pictures = store.folder() + QStringLiteral("/home_widget");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/island_small.png"), "PNG"));
    store.write(WidgetKeys::islandSmallPath, pictures + QStringLiteral("/island_small.png"));
    // Only the small path is stored, so the medium picture of this entry is null.
    DovraIslandEntry withSmall = islandEntryAt(store.read().store, at("2024-05-02T10:00:00Z"), berlin());

    // The second argument asks for the medium family, and a missing medium picture falls back
    // rather than leaving a gap.
    EXPECT_EQ(islandLayoutOf(withSmall, true), IslandLayout::Small) << "no medium picture: the small layout";
    EXPECT_EQ(islandLayoutOf(withSmall, false), IslandLayout::Small);
    DovraIslandEntry withBoth = withSmall;
    // The layout depends on whether a picture is there and not on which one, so the small picture
    // can serve as the medium.
    withBoth.medium = withSmall.small;
    EXPECT_EQ(islandLayoutOf(withBoth, true), IslandLayout::Medium);
    DovraIslandEntry signedOut = withBoth;
    // Both pictures are still present, so this shows that being signed out is decided before they
    // are considered.
    signedOut.isLoggedIn = false;
    EXPECT_EQ(islandLayoutOf(signedOut, true), IslandLayout::SignedOutMessage);
    // Every field not named here keeps its default, so the entry is signed in and has no pictures.
    EXPECT_EQ(islandLayoutOf(DovraIslandEntry{.isLoggedIn = true}, false), IslandLayout::StartMessage);
}

}  // namespace
