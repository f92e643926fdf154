#include "widget_extension/modes/widget_command.h"

#include <QJsonDocument>

#include "widget_extension/add/add_entry.h"
#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/budget/budget_provider.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/island/island_provider.h"
#include "widget_extension/modes/view_modes.h"
#include "widget_extension/modes/widget_json.h"
#include "widget_extension/modes/widget_request.h"
#include "widget_extension/summary/summary_providers.h"

namespace {

QJsonObject entryModes(const WidgetRequest& r) {
    if (r.family != u"small" && r.family != u"medium")
        throw UsageError{QStringLiteral("--family must be small or medium")};
    const WidgetJson::Context context{r.zone, r.source.deviceLocale};
    const bool timeline = r.mode == u"timeline";
    QJsonObject o;
    if (r.kind == u"DovraIslandWidget") {
        o = timeline ? WidgetJson::timeline(DovraIslandProvider::timeline(r.source, r.now, r.zone), context,
                                            WidgetJson::islandEntry)
                     : WidgetJson::islandEntry(DovraIslandProvider::snapshot(r.source, r.now, r.zone, r.preview), context);
    } else if (r.kind == u"DovraWidget") {
        o = timeline ? WidgetJson::timeline(DovraProvider::timeline(r.source, r.now), context, WidgetJson::summaryEntry)
                     : WidgetJson::summaryEntry(DovraProvider::snapshot(r.source, r.now, r.preview), context);
    } else if (r.kind == u"DovraSummaryWidget") {
        const SelectSummaryWalletIntent configuration{r.chosenId()};
        o = timeline ? WidgetJson::timeline(DovraSummaryIntentProvider::timeline(r.source, r.now, configuration),
                                            context, WidgetJson::summaryEntry)
                     : WidgetJson::summaryEntry(
                           DovraSummaryIntentProvider::snapshot(r.source, r.now, configuration, r.preview), context);
    } else if (r.kind == u"DovraBudgetWidget") {
        const SelectBudgetIntent configuration = SelectBudgetIntent::forChosenId(r.chosenId());
        o = timeline ? WidgetJson::timeline(DovraBudgetProvider::timeline(r.source, configuration, r.now), context,
                                            WidgetJson::budgetEntry)
                     : WidgetJson::budgetEntry(DovraBudgetProvider::snapshot(r.source, configuration, r.now, r.preview),
                                               context);
    } else if (r.kind == u"DovraAddTransactionWidget") {
        if (r.family != u"small") throw UsageError{QStringLiteral("the add widget comes in the small family only")};
        o = timeline ? WidgetJson::timeline(DovraAddProvider::timeline(r.source, r.now), context, WidgetJson::addEntry)
                     : WidgetJson::addEntry(r.preview ? DovraAddProvider::placeholder(r.now)
                                                      : DovraAddProvider::snapshot(r.source, r.now),
                                            context);
    } else {
        throw UsageError{QStringLiteral("no %1 for kind: %2").arg(r.mode, r.kind)};
    }
    o.insert(QStringLiteral("kind"), r.kind);
    o.insert(QStringLiteral("family"), r.family);
    return o;
}

QList<qint64> budgetIds(const QStringList& ids) {
    QList<qint64> numbers;
    for (const QString& id : ids) {
        bool ok = false;
        numbers.append(id.toLongLong(&ok));
        if (!ok) throw UsageError{QStringLiteral("a budget id is a whole number: ") + id};
    }
    return numbers;
}

QJsonObject entitiesMode(const WidgetRequest& r) {
    QJsonObject o;
    if (r.kind == u"DovraBudgetWidget") {
        o.insert(QStringLiteral("suggested"),
                 WidgetJson::budgetSections(BudgetEntityQuery::suggestedEntities(r.source)));
        if (!r.ids.isEmpty())
            o.insert(QStringLiteral("entities"),
                     WidgetJson::budgetEntities(BudgetEntityQuery::entitiesFor(r.source, budgetIds(r.ids))));
        o.insert(QStringLiteral("default"), WidgetJson::budgetEntity(BudgetEntityQuery::defaultResult(r.source)));
    } else if (r.kind == u"DovraSummaryWidget") {
        o.insert(QStringLiteral("suggested"),
                 WidgetJson::walletEntities(SummaryWalletEntityQuery::suggestedEntities(r.source)));
        if (!r.ids.isEmpty())
            o.insert(QStringLiteral("entities"),
                     WidgetJson::walletEntities(SummaryWalletEntityQuery::entitiesFor(r.source, r.ids)));
        o.insert(QStringLiteral("default"), WidgetJson::walletEntity(SummaryWalletEntityQuery::defaultResult(r.source)));
    } else {
        throw UsageError{QStringLiteral("no entities for kind: ") + r.kind};
    }
    o.insert(QStringLiteral("kind"), r.kind);
    return o;
}

QJsonObject galleryMode(const WidgetRequest& r) {
    const WidgetRead read = WidgetRead::of(r.source);
    QJsonObject o;
    o.insert(QStringLiteral("osLevel"), r.osLevel);
    o.insert(QStringLiteral("bundle"),
             r.osLevel < 17 ? QStringLiteral("DovraLegacyWidgetBundle") : QStringLiteral("DovraWidgetBundle"));
    o.insert(QStringLiteral("widgets"), WidgetJson::gallery(widgetBundle(r.osLevel, read.texts, r.source.deviceLocale)));
    return o;
}

}  // namespace

int runWidgetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    try {
        const WidgetRequest r = WidgetRequest::parse(arguments);
        QJsonObject answer;
        if (r.mode == u"timeline" || r.mode == u"snapshot") answer = entryModes(r);
        else if (r.mode == u"entities") answer = entitiesMode(r);
        else if (r.mode == u"gallery") answer = galleryMode(r);
        else if (r.mode == u"render") return runRenderMode(r, err);
        else if (r.mode == u"host") return runHostMode(r, err);
        else throw UsageError{QStringLiteral("unknown mode: ") + r.mode};
        out << QJsonDocument(answer).toJson(QJsonDocument::Indented);
        out.flush();
        return 0;
    } catch (const UsageError& e) {
        err << "dovra-widgets: " << e.message << '\n';
        err.flush();
        return 2;
    }
}

bool needsWindowSystem(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("render")) || arguments.contains(QStringLiteral("host"));
}
