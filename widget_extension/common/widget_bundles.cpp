/*
 * Builds the gallery entries for one system level, with their names and descriptions already
 * resolved to display text. A small helper turns a type, a kind and a text prefix into an entry,
 * and the bundle function picks and orders entries by level. Nothing is cached, so a language
 * change shows as soon as a caller passes fresh texts.
 */
#include "widget_extension/common/widget_bundles.h"

#include "widget_extension/common/widget_texts.h"
#include "platform/widget_store/widget_keys.h"

namespace {

GalleryWidget member(const char* type, const char* kind, QStringList families, const QString& keyPrefix,
                     const WidgetTexts& texts) {
    // The prefix "widget_budget" reads "widget_budget_title" and "widget_budget_description"; a
    // key without a text shows up as the key itself.
    return {QString::fromLatin1(type), QString::fromLatin1(kind), std::move(families),
            texts.localizedWidgetString(keyPrefix + QStringLiteral("_title")),
            texts.localizedWidgetString(keyPrefix + QStringLiteral("_description"))};
}

}  // namespace

QList<GalleryWidget> widgetBundle(int osLevel, const WidgetTexts& texts, const QLocale& device) {
    const QStringList smallAndMedium{QStringLiteral("small"), QStringLiteral("medium")};
    const GalleryWidget add = member("DovraAddTransactionWidget", WidgetKinds::addTransaction,
                                     {QStringLiteral("small")}, QStringLiteral("widget_add_transaction"), texts);
    const GalleryWidget island =
        member("DovraIslandWidget", WidgetKinds::island, smallAndMedium, QStringLiteral("island_widget"), texts);
    // Both summaries share one kind and the same texts, so only the type tells them apart.
    if (osLevel < 17) {
        return {member("DovraWidget", WidgetKinds::summary, smallAndMedium, QStringLiteral("widget_summary"), texts),
                add, island};
    }
    QList<GalleryWidget> bundle{
        member("DovraSummaryWidget", WidgetKinds::summary, smallAndMedium, QStringLiteral("widget_summary"), texts), add,
        member("DovraBudgetWidget", WidgetKinds::budget, smallAndMedium, QStringLiteral("widget_budget"), texts), island};
    if (osLevel >= 18) {
        // Not built through member(), which resolves in the app's language; this entry needs
        // deviceText().
        bundle.append({QStringLiteral("DovraAddTransactionControl"),
                       QStringLiteral("com.zq.dovramoneytracker.AddTransactionControl"),
                       {QStringLiteral("control")},
                       WidgetTexts::deviceText(QStringLiteral("widget_add_transaction_title"), device),
                       WidgetTexts::deviceText(QStringLiteral("widget_add_transaction_description"), device)});
    }
    return bundle;
}
