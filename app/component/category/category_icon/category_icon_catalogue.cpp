/*
 * Holds the icon picker's fixed list and serves it in two shapes. groupTable() is the single
 * source; entries() flattens it into URLs with their built-in assets, sorted by id, and groups()
 * spreads those entries over the groups again for QML. A new icon therefore needs only a row in
 * the table, plus an asset in the built-in index if it is to be drawn from the app.
 */
#include "component/category/category_icon/category_icon_catalogue.h"

#include <algorithm>

#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/category_icon/category_icon_asset.h"

namespace {

struct Group {
    // Ties an entry to its group: entries() copies it and groups() compares it, so it must be
    // unique in the table.
    const char* key;
    const char* headingKey;
    // Part of the stored URL, as are the file names below; changing the spelling changes the URL
    // and the key its asset is found by.
    const char* folder;
    QList<std::pair<int, const char*>> icons;
};

// In the picker's order; within a group the icons go by id.
const QList<Group>& groupTable() {
    // Ids must stay unique across groups, since entries() sorts by them alone and urlOf() singles
    // one out. They need not be continuous: 66 and 76 have no entry. A file name may recur in
    // another folder, as "suitcase" does under 93 and 103.
    static const QList<Group> table{
        {"home", "urndyjpo", "Home & Bills",
         {{67, "appliances"}, {68, "bill"}, {69, "cleaning"}, {70, "electricity"}, {71, "furniture"},
          {72, "gardening"}, {73, "home-insurance"}, {74, "home"}, {75, "internet"}, {77, "repair"},
          {78, "trash-collection"}}},
        {"food", "z66fjl6o", "Food & Drinks",
         {{19, "alcohol"}, {20, "bakery"}, {21, "burger"}, {22, "coffee"}, {23, "delivery-food"}, {24, "dessert"},
          {25, "grocery"}, {26, "juice"}, {27, "milk-tea"}, {28, "restaurant"}, {29, "snacks"}}},
        {"transport", "gzma8m8z", "Transport & Travel",
         {{94, "beach"}, {95, "bicycle"}, {96, "bus"}, {97, "airplane"}, {98, "car"}, {99, "fuel"}, {100, "hotel"},
          {101, "map"}, {102, "parking"}, {103, "suitcase"}, {104, "taxi"}, {105, "toll"}}},
        {"health", "eb6qtxgy", "Health & Personal Care",
         {{53, "clothes"}, {54, "cosmetics"}, {55, "doctor"}, {56, "emergency-fund"}, {57, "gym"}, {58, "haircut"},
          {59, "laundry"}, {60, "medicine"}, {61, "mental-health"}, {62, "skincare"}, {63, "spa"}, {64, "sports"},
          {65, "toothcare"}}},
        {"electronic", "g9wehq3a", "Electronics & Tech",
         {{1, "headphones"}, {2, "laptop"}, {3, "phone"}, {4, "software"}, {5, "tablet device"}, {6, "wearable"}}},
        {"money", "r1fjd51x", "Money & Work",
         {{79, "atm"}, {80, "bank"}, {81, "bonus"}, {82, "crypto"}, {83, "debt"}, {84, "freelance"},
          {85, "investment"}, {86, "loan"}, {87, "loss"}, {88, "piggy bag"}, {89, "profit"}, {90, "salary"},
          {91, "stapler"}, {92, "wallet-notes"}, {93, "suitcase"}}},
        {"leisure", "5lmfpum0", "Fun & Leisure",
         {{30, "art"}, {31, "book"}, {32, "charity"}, {33, "christmas"}, {34, "cinema"}, {35, "concert"},
          {36, "fishing"}, {37, "game"}, {38, "photography"}, {39, "shopping"}, {40, "social"}, {41, "streaming"}}},
        {"family", "6piadnqt", "Family & Education",
         {{7, "adult-and-kids"}, {8, "childcare"}, {9, "elderly-care"}, {10, "walking-stick"}, {11, "family"},
          {12, "gift"}, {13, "interlocked ring"}, {14, "online-course"}, {15, "pet"}, {16, "school"},
          {17, "stationery"}, {18, "tuition"}}},
        {"misc", "bwzlsdjo", "General Misc",
         {{42, "achievement"}, {43, "chat"}, {44, "edit"}, {45, "globe"}, {46, "heart"}, {47, "photo"}, {48, "star"},
          {49, "tap"}, {50, "trophy"}, {51, "unknown"}, {52, "warning"}}},
    };
    return table;
}

QString urlOf(int id, const QString& folder, const QString& file) {
    // Entry 93 has always stored its folder with encoded blanks.
    const QString shownFolder = id == 93 ? QStringLiteral("Money%20&%20Work") : folder;
    // categoryIconObjectKey turns "%20" into a blank, so a URL with either spelling of the folder
    // leads to the same asset key.
    return categoryIconUrl(shownFolder + u'/' + file + QStringLiteral(".png"));
}

}  // namespace

QList<CategoryIconEntry> CategoryIconCatalogue::entries() {
    // Built on each call: the URL prefix is a setting.
    QList<CategoryIconEntry> list;
    for (const Group& g : groupTable()) {
        for (const auto& [id, file] : g.icons) {
            const QString url = urlOf(id, QString::fromUtf8(g.folder), QString::fromUtf8(file));
            // An icon without a built-in asset is still listed, with an empty asset path.
            list.append({id, QString::fromUtf8(g.key), url, categoryIconAsset(url).value_or(QString())});
        }
    }
    // The table runs in the picker's order and begins with id 67; sorting brings id 1 to the
    // front.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return list;
}

QVariantList CategoryIconCatalogue::groups() {
    // Fetched once for the nine passes below, because each call builds the whole list anew.
    const QList<CategoryIconEntry> all = entries();
    QVariantList out;
    for (const Group& g : groupTable()) {
        QVariantList icons;
        for (const CategoryIconEntry& e : all) {
            // `all` is sorted by id, so the icons of a group come out by id whatever their order
            // in the table.
            if (e.group == QString::fromUtf8(g.key)) icons.append(QVariantMap{{"id", e.id}, {"url", e.url}});
        }
        out.append(QVariantMap{{"key", QString::fromUtf8(g.key)},
                               {"headingKey", QString::fromUtf8(g.headingKey)},
                               {"icons", icons}});
    }
    return out;
}
