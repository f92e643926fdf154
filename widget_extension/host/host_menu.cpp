/*
 * Builds the rows of a hosted widget's menu and converts them for the QML view. Choices come first
 * for the two configurable types, then the remove row, then the rows for adding widgets. The
 * view's rows keep the order of the entries, so a picked index leads back to the entry with its
 * action and ids.
 */
#include "widget_extension/host/host_menu.h"

#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/common/widget_bundles.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/summary/summary_wallet_entities.h"
#include "widget_extension/views/widget_scene.h"

namespace {

using Action = HostMenuEntry::Action;

HostMenuEntry heading(const QString& text) { return {Action::None, text, {}, false, {}, {}, std::nullopt}; }

void addWidgetRows(QList<HostMenuEntry>& rows, const WidgetTexts& texts, const WidgetSource& source) {
    rows.append(heading(texts.localizedWidgetString(QStringLiteral("widget_host_add"))));
    // Level 18 gives the fullest bundle, control included.
    for (const GalleryWidget& widget : widgetBundle(18, texts, source.deviceLocale)) {
        for (const QString& family : widget.families) {
            // The configurable summary is hosted under its type name, because its kind is also
            // that of the legacy summary. hostMenuEntries() looks for that name before it offers
            // the wallets.
            const QString kind = widget.type == u"DovraSummaryWidget" ? widget.type : widget.kind;
            const QString size = texts.localizedWidgetString(QStringLiteral("widget_host_") + family);
            rows.append({Action::Add, widget.name, size, false, kind, family, std::nullopt});
        }
    }
}

void budgetRows(QList<HostMenuEntry>& rows, const WidgetInstance& instance, const WidgetSource& source) {
    // No choice counts as the automatic entry; an id that is not a number becomes 0.
    const qint64 chosen = instance.chosenId ? instance.chosenId->toLongLong() : BudgetEntity::kAutomaticId;
    for (const BudgetPickerSection& section : BudgetEntityQuery::suggestedEntities(source)) {
        rows.append(heading(section.title));
        for (const BudgetPickerItem& item : section.items)
            rows.append({Action::Choose, item.title, item.subtitle, item.entity.id == chosen, {}, {},
                         QString::number(item.entity.id)});
    }
}

void walletRows(QList<HostMenuEntry>& rows, const WidgetInstance& instance, const WidgetSource& source,
                const WidgetTexts& texts) {
    rows.append(heading(texts.localizedWidgetString(QStringLiteral("Select Wallet"))));
    // No choice is compared as an empty id, so the checked row is then the one whose id is empty.
    const QString chosen = instance.chosenId.value_or(QString());
    for (const SummaryWalletEntity& wallet : SummaryWalletEntityQuery::suggestedEntities(source))
        rows.append({Action::Choose, wallet.title, {}, wallet.id == chosen, {}, {}, wallet.id});
}

}  // namespace

QList<HostMenuEntry> hostMenuEntries(const WidgetInstance& instance, const WidgetSource& source) {
    // The texts may outlive the read they come from: they point into the process-wide tables, not
    // into the store snapshot.
    const WidgetTexts texts = WidgetRead::of(source).texts;
    QList<HostMenuEntry> rows;
    if (instance.kind == u"DovraBudgetWidget") budgetRows(rows, instance, source);
    if (instance.kind == u"DovraSummaryWidget") walletRows(rows, instance, source, texts);
    rows.append({Action::Remove, texts.localizedWidgetString(QStringLiteral("widget_host_remove")), {}, false, {}, {},
                 std::nullopt});
    addWidgetRows(rows, texts, source);
    return rows;
}

QVariantList hostMenuModel(const QList<HostMenuEntry>& entries) {
    QVariantList rows;
    for (const HostMenuEntry& e : entries) {
        // Kind, family and chosen id stay out of the model, since picking works by row index on
        // the C++ entries.
        rows.append(QVariantMap{{QStringLiteral("heading"), e.action == Action::None},
                                {QStringLiteral("text"), e.text},
                                {QStringLiteral("subtitle"), e.subtitle},
                                {QStringLiteral("checked"), e.checked}});
    }
    return rows;
}
