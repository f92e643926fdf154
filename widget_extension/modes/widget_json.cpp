/*
 * Converts entries, reload policies, picker choices and gallery widgets into Qt JSON values. Each
 * function reads its arguments, builds a new object or array and keeps no state, so the functions
 * can be called in any order. The list functions append in the order given, without sorting or
 * removing duplicates. Dates pass through one helper, so the zone in the context decides how they
 * are all written. QJsonObject orders its keys itself, so the order of the insert calls doesn't
 * show in the output.
 */
#include "widget_extension/modes/widget_json.h"

#include "widget_extension/common/short_time.h"
#include "widget_extension/common/widget_links.h"

namespace WidgetJson {

// The moment stays the same and only its wall time and offset change: 12:00 UTC on 1 May 2024 in
// Europe/Berlin is written as 2024-05-01T14:00:00+02:00. Qt::ISODate leaves out milliseconds.
QJsonValue instant(const QDateTime& at, const Context& context) {
    return at.toTimeZone(context.zone).toString(Qt::ISODate);
}

QJsonObject islandEntry(const DovraIslandEntry& entry, const Context& context) {
    // Only whether each picture is present is reported, never its pixels, so the output stays
    // small.
    QJsonObject pictures;
    pictures.insert(QStringLiteral("small"), !entry.small.isNull());
    pictures.insert(QStringLiteral("medium"), !entry.medium.isNull());
    pictures.insert(QStringLiteral("dovra"), !entry.dovra.isNull());
    QJsonObject o;
    o.insert(QStringLiteral("date"), instant(entry.date, context));
    o.insert(QStringLiteral("state"), islandStateName(entry.state));
    o.insert(QStringLiteral("mood"), islandMood(entry.state));
    o.insert(QStringLiteral("item"), entry.item);
    o.insert(QStringLiteral("signedIn"), entry.isLoggedIn);
    o.insert(QStringLiteral("pictures"), pictures);
    o.insert(QStringLiteral("link"), WidgetLinks::islandLink().toString());
    return o;
}

QJsonObject summaryEntry(const DovraSummaryEntry& entry, const Context& context) {
    QJsonObject o;
    o.insert(QStringLiteral("date"), instant(entry.date, context));
    o.insert(QStringLiteral("income"), entry.income);
    o.insert(QStringLiteral("expense"), entry.expense);
    o.insert(QStringLiteral("balance"), entry.balance);
    o.insert(QStringLiteral("currencySymbol"), entry.currencySymbol);
    o.insert(QStringLiteral("periodLabel"), entry.periodLabel);
    o.insert(QStringLiteral("walletLabel"), entry.walletLabel);
    // With no last update the key is still written, as JSON null; a reader can rely on it being
    // there.
    o.insert(QStringLiteral("lastUpdate"), entry.lastUpdate ? instant(*entry.lastUpdate, context) : QJsonValue());
    o.insert(QStringLiteral("lastUpdateText"), shortTimeText(entry.lastUpdate, context.device, context.zone));
    o.insert(QStringLiteral("signedIn"), entry.isLoggedIn);
    o.insert(QStringLiteral("link"), WidgetLinks::summaryLink().toString());
    return o;
}

QJsonObject reload(const ReloadPolicy& policy, const Context& context) {
    QJsonObject o;
    // The date accompanies the "after" policy only; for "never" the key is left out instead of
    // being null.
    const bool after = policy.kind == ReloadPolicy::Kind::After;
    o.insert(QStringLiteral("policy"), after ? QStringLiteral("after") : QStringLiteral("never"));
    if (after) o.insert(QStringLiteral("date"), instant(policy.after, context));
    return o;
}

QJsonObject budgetEntity(const BudgetEntity& entity) {
    QJsonObject o;
    o.insert(QStringLiteral("id"), entity.id);
    o.insert(QStringLiteral("title"), entity.title);
    o.insert(QStringLiteral("subtitle"), entity.subtitle);
    return o;
}

QJsonArray budgetEntities(const QList<BudgetEntity>& entities) {
    QJsonArray a;
    for (const BudgetEntity& e : entities) a.append(budgetEntity(e));
    return a;
}

QJsonArray budgetSections(const QList<BudgetPickerSection>& sections) {
    QJsonArray a;
    for (const BudgetPickerSection& section : sections) {
        // A section without items still appears, with an empty "items" array.
        QJsonArray items;
        for (const BudgetPickerItem& item : section.items) {
            // An item carries its own title and subtitle beside those of its entity, so both pairs
            // are written, the entity's one level deeper.
            QJsonObject o;
            o.insert(QStringLiteral("entity"), budgetEntity(item.entity));
            o.insert(QStringLiteral("title"), item.title);
            o.insert(QStringLiteral("subtitle"), item.subtitle);
            items.append(o);
        }
        QJsonObject s;
        s.insert(QStringLiteral("title"), section.title);
        s.insert(QStringLiteral("items"), items);
        a.append(s);
    }
    return a;
}

QJsonObject walletEntity(const SummaryWalletEntity& entity) {
    QJsonObject o;
    o.insert(QStringLiteral("id"), entity.id);
    o.insert(QStringLiteral("title"), entity.title);
    return o;
}

QJsonArray walletEntities(const QList<SummaryWalletEntity>& entities) {
    QJsonArray a;
    for (const SummaryWalletEntity& e : entities) a.append(walletEntity(e));
    return a;
}

QJsonArray gallery(const QList<GalleryWidget>& widgets) {
    QJsonArray a;
    for (const GalleryWidget& w : widgets) {
        QJsonObject o;
        o.insert(QStringLiteral("type"), w.type);
        o.insert(QStringLiteral("kind"), w.kind);
        // The families become an array of plain strings, which is empty when the widget lists
        // none.
        o.insert(QStringLiteral("families"), QJsonArray::fromStringList(w.families));
        o.insert(QStringLiteral("name"), w.name);
        o.insert(QStringLiteral("description"), w.description);
        a.append(o);
    }
    return a;
}

}  // namespace WidgetJson
