/*
 * Decodes the stored wallet rows and chooses the titles and labels of the summary. Rows come from
 * one JSON text under a single key. The label functions turn stored codes into localized text and
 * send codes they don't know to a default.
 */
#include "widget_extension/summary/wallet_summary.h"

#include "widget_extension/common/strict_json.h"
#include "widget_extension/common/widget_texts.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store_snapshot.h"

namespace {

std::optional<DovraWalletSummary> decodeSummary(const QJsonObject& o) {
    const auto id = StrictJson::text(o, "id");
    const auto name = StrictJson::text(o, "name");
    const auto label = StrictJson::text(o, "label");
    const auto code = StrictJson::text(o, "code");
    const auto symbol = StrictJson::text(o, "symbol");
    const auto income = StrictJson::number(o, "income");
    const auto expense = StrictJson::number(o, "expense");
    const auto balance = StrictJson::number(o, "balance");
    // A row counts only if all eight fields could be read; one missing field rejects it, so no
    // half-filled row is built.
    if (!id || !name || !label || !code || !symbol || !income || !expense || !balance) return std::nullopt;
    return DovraWalletSummary{*id, *name, *label, *code, *symbol, *income, *expense, *balance};
}

}  // namespace

QList<DovraWalletSummary> loadWalletSummaries(const WidgetStoreSnapshot& store) {
    return StrictJson::arrayOf<DovraWalletSummary>(store.text(WidgetKeys::summaryWallets), decodeSummary);
}

QString summaryTitle(const DovraWalletSummary& summary, const WidgetTexts& texts) {
    // The order of the tests matters: this label uses the currency code even when the row has a
    // name. With the label "all" the name is ignored too, and any other label shows the name
    // "Cash" as it is, or the all-wallets text if the name is empty.
    if (summary.label == u"all_currency")
        return texts.format(QStringLiteral("widget_all_currency_wallets"), summary.code);
    if (summary.label != u"all" && !summary.name.isEmpty()) return summary.name;
    return texts.localizedWidgetString(QStringLiteral("widget_all_wallets"));
}

QString periodLabelText(const QString& periodType, const WidgetTexts& texts) {
    static const QStringList known{QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("year"),
                                   QStringLiteral("all_time"), QStringLiteral("custom")};
    // Replacing unknown values first means only six text keys can be asked for: "week" gives
    // widget_period_week and "quarter" gives widget_period_month.
    const QString period = known.contains(periodType) ? periodType : QStringLiteral("month");
    return texts.localizedWidgetString(QStringLiteral("widget_period_") + period);
}

QString walletLabelText(const QString& mode, const QString& names, qint64 count, const WidgetTexts& texts) {
    // Checked before the names, so this mode shows the count even when no names are stored.
    if (mode == u"multi") return texts.format(QStringLiteral("widget_wallets_count"), QString::number(count));
    if (mode == u"all" || names.isEmpty()) return texts.localizedWidgetString(QStringLiteral("widget_all_wallets"));
    return names;
}
