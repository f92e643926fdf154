/*
 * Checks how stored icon URLs lead to images built into the program. The first test sends URLs in
 * many spellings through categoryIconAsset(), and the second checks that each asset named in the
 * lookup table is in the Qt resources. The third reads the picker's catalogue, whose URLs are
 * built on the backend address in BuildSettings, so it installs settings first and puts the
 * defaults back at the end.
 */
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include "component/category/category_icon/category_icon_asset.h"
#include "component/category/category_icon/category_icon_catalogue.h"
#include "component/category/category_icon/category_icon_table.h"
#include "platform/build_settings/build_settings.h"

namespace {

const QString kHost = QStringLiteral("https://backend.example/storage/v1/object/public/");

TEST(CategoryIconAssetTest, MapsStoredUrlsToBuiltInAssets) {
    struct Case {
        QString url;
        // No value means that the URL has no built-in asset.
        std::optional<QString> asset;
    };
    const QString burger = QStringLiteral("assets/category_icons/current/food-drinks--burger.png");
    // The first four spellings must all lead to the burger: escaped, plain, signed with a query,
    // and with doubled slashes. The query of the signed one holds a broken escape, which does no
    // harm because only the path counts. In asset names a space or a bracket does not survive:
    // "bank (1).png" becomes "bank-1.png".
    const std::vector<Case> cases{
        {kHost + "category-icon-current/Food%20%26%20Drinks/burger.png", burger},
        {kHost + "category-icon-current/Food & Drinks/burger.png", burger},
        {"http://127.0.0.1:1/storage/v1/object/sign/category-icon-current/Food%20&%20Drinks/burger.png?token=a%G1b", burger},
        {kHost + "category-icon-current//Food & Drinks//burger.png", burger},
        {kHost + "Category Icon New/bank (1).png", "assets/category_icons/legacy/bank-1.png"},
        {kHost + "Category%20Icon%20New/bank.png", "assets/category_icons/legacy/bank.png"},
        {kHost + "category-icon-current/Money%20&%20Work/suitcase.png",
         "assets/category_icons/current/money-work--suitcase.png"},
        {kHost + "category-icon-current/Money & Work/piggy bag.png",
         "assets/category_icons/current/money-work--piggy-bag.png"},
        {kHost + "category-icon-current/Transport & Travel/business-trip.png",
         "assets/category_icons/current/transport-travel--business-trip.png"},
        {kHost + "category-icon-current/Health & Personal Care/mental-health.png",
         "assets/category_icons/current/health-personal-care--mental-health.png"},
        // A malformed escape, bytes that are not UTF-8, a path that is no key, no marker.
        {kHost + "category-icon-current/Food%G1Drinks/burger.png", std::nullopt},
        {kHost + "category-icon-current/Food%2", std::nullopt},
        {kHost + "category-icon-current/Food%C3%28Drinks/burger.png", std::nullopt},
        {kHost + "category-icon-current/Food+%26+Drinks/burger.png", std::nullopt},
        {kHost + "category-icon-current/Food & Drinks/pizza.png", std::nullopt},
        {kHost + "input-image/Food & Drinks/burger.png", std::nullopt},
        {"https://elsewhere.example/category-icon-current/Food & Drinks/burger.png", std::nullopt},
        {QString(), std::nullopt},
    };
    // Among the refused URLs, a plus sign is not read as a space, and the one on another host has
    // the right folder but not the storage path in front of it.
    for (const Case& c : cases) EXPECT_EQ(categoryIconAsset(c.url), c.asset) << c.url.toStdString();
}

TEST(CategoryIconAssetTest, EveryBuiltInIconIsInTheResources) {
    const auto& table = CategoryIconTable::assets();
    ASSERT_EQ(table.size(), 194);
    int current = 0, legacy = 0;
    for (auto it = table.begin(); it != table.end(); ++it) {
        // startsWith() adds 0 or 1. The two sums, 104 and 90, make up the 194 entries, so no key
        // has another prefix.
        current += it.key().startsWith("category-icon-current/");
        legacy += it.key().startsWith("Category Icon New/");
        // The prefix ":/" makes QFile look in the resources compiled into the program and not on
        // disk.
        EXPECT_TRUE(QFile::exists(":/" + it.value())) << it.value().toStdString();
    }
    EXPECT_EQ(current, 104);
    EXPECT_EQ(legacy, 90);
}

TEST(CategoryIconAssetTest, TheCatalogueOffersItsIconsInNineGroups) {
    BuildSettings settings;
    // The slash at the end is deliberate: the URLs checked below must have a single slash before
    // "storage".
    settings.backendUrl = QStringLiteral("http://127.0.0.1:5555/");
    BuildSettings::install(settings);
    const QList<CategoryIconEntry> entries = CategoryIconCatalogue::entries();
    ASSERT_EQ(entries.size(), 103);
    QSet<int> ids;
    for (const CategoryIconEntry& e : entries) {
        ids.insert(e.id);
        EXPECT_FALSE(e.assetPath.isEmpty()) << e.url.toStdString();
        EXPECT_TRUE(e.url.startsWith("http://127.0.0.1:5555/storage/v1/object/public/category-icon-current/"));
    }
    // These two ids are gaps in the numbering. With 105 as the highest id, leaving out two gives
    // the 103 entries.
    EXPECT_FALSE(ids.contains(66) || ids.contains(76));
    EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 105);

    QList<int> sizes;
    for (const QVariant& group : CategoryIconCatalogue::groups()) sizes << group.toMap()["icons"].toList().size();
    // The nine sizes add up to 103, the same number as the flat list, so the groups neither lose
    // an icon nor show one twice over.
    EXPECT_EQ(sizes, (QList<int>{11, 11, 12, 13, 6, 15, 12, 12, 11}));

    // The result is used without a check, so the id must be one that is in the catalogue.
    auto entry = [&](int id) { return *std::find_if(entries.begin(), entries.end(), [id](auto& e) { return e.id == id; }); };
    EXPECT_TRUE(entry(51).url.endsWith("/category-icon-current/General Misc/unknown.png")) << "misc reads General Misc";
    EXPECT_TRUE(entry(93).url.endsWith("/category-icon-current/Money%20&%20Work/suitcase.png"));
    EXPECT_EQ(entry(93).assetPath, "assets/category_icons/current/money-work--suitcase.png");
    // Icons 93 and 103 are both called suitcase.png, in different folders, so the folder has to be
    // part of the asset name to keep them apart.
    EXPECT_EQ(entry(103).assetPath, "assets/category_icons/current/transport-travel--suitcase.png");
    BuildSettings::install(BuildSettings{});
}

}  // namespace
