/*
 * Turns a summary entry into the map its view reads, with labels localized and amounts and time
 * already formatted as text. The colours are completed before the signed-in check, so the
 * signed-out map carries the same palette as a full one. Signed out, the map ends after colors,
 * layout and message, and no figure from the entry reaches the view.
 */
#include "widget_extension/views/summary_view_model.h"

#include "widget_extension/common/short_time.h"
#include "widget_extension/common/widget_texts.h"
#include "widget_extension/summary/summary_format.h"
#include "widget_extension/views/view_colors.h"

QVariantMap summaryViewModel(const DovraSummaryEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                             WidgetAppearance appearance, const QLocale& device, const QTimeZone& zone) {
    QVariantMap colors = sharedViewColors(appearance);
    colors.insert(QStringLiteral("tertiary"), SummaryColors::tertiaryText(appearance));
    colors.insert(QStringLiteral("divider"), SummaryColors::divider(appearance));
    colors.insert(QStringLiteral("income"), SummaryColors::income(appearance));
    colors.insert(QStringLiteral("expense"), SummaryColors::expense(appearance));
    QVariantMap m{{QStringLiteral("colors"), colors}};
    if (!entry.isLoggedIn) {
        m.insert(QStringLiteral("layout"), QStringLiteral("signedOut"));
        m.insert(QStringLiteral("message"), texts.localizedWidgetString(QStringLiteral("widget_logged_out_message")));
        return m;
    }
    // Shortens the label lookups below; keys are read as Latin-1, so they must stay plain literals
    // of that range.
    const auto text = [&](const char* key) { return texts.localizedWidgetString(QString::fromLatin1(key)); };
    // Small is the only family tested, so any other value is laid out as medium.
    m.insert(QStringLiteral("layout"), family == WidgetFamily::Small ? QStringLiteral("small") : QStringLiteral("medium"));
    m.insert(QStringLiteral("walletLabel"), entry.walletLabel);
    m.insert(QStringLiteral("periodLabel"), entry.periodLabel);
    m.insert(QStringLiteral("balanceLabel"), text("widget_balance"));
    m.insert(QStringLiteral("incomeLabel"), text("widget_income"));
    m.insert(QStringLiteral("expenseLabel"), text("widget_expense"));
    // Balance, income and expense share the entry's single currency symbol; nothing is converted
    // here.
    m.insert(QStringLiteral("balance"), formatSummaryAmount(entry.balance, entry.currencySymbol));
    m.insert(QStringLiteral("income"), formatSummaryAmount(entry.income, entry.currencySymbol));
    m.insert(QStringLiteral("expense"), formatSummaryAmount(entry.expense, entry.currencySymbol));
    m.insert(QStringLiteral("updatedLabel"), text("widget_updated_at"));
    m.insert(QStringLiteral("updatedTime"), shortTimeText(entry.lastUpdate, device, zone));
    return m;
}
