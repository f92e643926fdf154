/*
 * Answers one command line with one JSON document about the widgets. The arguments are parsed into
 * a Request, its mode picks the function that asks the providers or entity queries, and the
 * resulting object is printed at the end. Any helper on the way may throw UsageError, which is
 * caught in one place and turned into a message and a status. The helpers share no state beyond
 * the Request they are handed.
 */
#include "widget_extension/modes/widget_command.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <functional>
#include <optional>

#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/common/zone_calendar.h"
#include "widget_extension/island/island_provider.h"
#include "widget_extension/modes/widget_json.h"
#include "platform/app_directories/app_directories.h"
#include "platform/widget_store/widget_store.h"
#include "widget_extension/summary/summary_providers.h"

namespace {

// A bad command line: its message, printed with status 2.
struct UsageError {
    QString message;
};

// Filled once by parse and read-only afterwards. Kind, family and mode are still raw text here;
// the mode functions check the ones they use, so an unknown kind is reported there and not while
// parsing.
struct Request {
    QString mode;
    QString kind;
    QString family;
    QJsonObject config;
    QDateTime now;
    QTimeZone zone;
    bool preview = false;
    QStringList ids;
    // Used when no level is given; it selects the newer bundle in the gallery.
    int osLevel = 18;
    WidgetSource source;
};

QString defaultStoreFolder(const QString& group) {
    // The same default group as the app's build settings.
    QString id = group.isEmpty() ? qEnvironmentVariable("DOVRA_APP_GROUP_ID") : group;
    // The last of three choices: the group asked for, then the environment variable, then this id.
    // An empty variable counts as unset.
    if (id.isEmpty()) id = QStringLiteral("group.com.dovra.moneytracker");
    return WidgetStore::folderFor(AppDirectories::root(), id);
}

QTimeZone zoneOf(const QString& id) {
    if (id.isEmpty()) return QTimeZone::systemTimeZone();
    const QTimeZone zone(id.toUtf8());
    // An unknown id is refused instead of falling back to the system zone, which would quietly
    // shift day limits.
    if (!zone.isValid()) throw UsageError{QStringLiteral("unknown time zone: ") + id};
    return zone;
}

// An ISO instant; one without an offset is a wall time in the asked zone.
QDateTime nowOf(const QString& text, const QTimeZone& zone) {
    if (text.isEmpty()) return QDateTime::currentDateTimeUtc();
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) throw UsageError{QStringLiteral("--now is not an ISO date and time: ") + text};
    // Qt reads a text without an offset as local time of this machine, so its date and time are
    // taken apart and placed in the asked zone. With Asia/Tokyo, 2024-05-01T09:00 means 00:00 UTC,
    // while 2024-05-01T09:00Z stays 09:00 UTC.
    if (parsed.timeSpec() == Qt::LocalTime) return ZoneCalendar::atWallTime(parsed.date(), parsed.time(), zone);
    return parsed;
}

Request parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Lets a long name follow a single dash, so -kind means --kind and not a row of one-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("Widget kind."), QStringLiteral("K"));
    const QCommandLineOption family(QStringLiteral("family"), QStringLiteral("small or medium."), QStringLiteral("F"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Configuration JSON."), QStringLiteral("JSON"));
    const QCommandLineOption now(QStringLiteral("now"), QStringLiteral("The instant asked at."), QStringLiteral("ISO"));
    const QCommandLineOption tz(QStringLiteral("tz"), QStringLiteral("The device time zone."), QStringLiteral("ZONE"));
    const QCommandLineOption preview(QStringLiteral("preview"), QStringLiteral("A gallery preview."));
    const QCommandLineOption store(QStringLiteral("store"), QStringLiteral("The app group's folder."), QStringLiteral("DIR"));
    const QCommandLineOption group(QStringLiteral("group"), QStringLiteral("The app group id."), QStringLiteral("ID"));
    const QCommandLineOption ids(QStringLiteral("ids"), QStringLiteral("Entity ids, comma separated."), QStringLiteral("IDS"));
    const QCommandLineOption osLevel(QStringLiteral("os-level"), QStringLiteral("System level."), QStringLiteral("N"));
    const QCommandLineOption locale(QStringLiteral("locale"), QStringLiteral("The device locale."), QStringLiteral("NAME"));
    parser.addOptions({kind, family, config, now, tz, preview, store, group, ids, osLevel, locale});
    parser.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("timeline, snapshot, entities or gallery."));
    // parse only reports errors, where process would end the program itself; this way a bad option
    // takes the same route as the other usage errors.
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};

    Request r;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) throw UsageError{QStringLiteral("one mode: timeline, snapshot, entities or gallery")};
    r.mode = positional.first();
    r.kind = parser.value(kind);
    r.family = parser.value(family);
    r.zone = zoneOf(parser.value(tz));
    // Needs the zone from the line above, as a time without an offset is read in it.
    r.now = nowOf(parser.value(now), r.zone);
    r.preview = parser.isSet(preview);
    // The option may be repeated: --ids 1,2 --ids 3 gives 1, 2 and 3. Empty parts are kept, so
    // 1,,2 holds an empty id, which budgetIds refuses.
    for (const QString& list : parser.values(ids)) r.ids += list.split(u',');
    if (parser.isSet(config)) {
        const QJsonDocument doc = QJsonDocument::fromJson(parser.value(config).toUtf8());
        // Also catches text that does not parse, since that gives a null document; arrays are
        // refused as well.
        if (!doc.isObject()) throw UsageError{QStringLiteral("--config is not a JSON object")};
        r.config = doc.object();
    }
    if (parser.isSet(osLevel)) {
        bool ok = false;
        r.osLevel = parser.value(osLevel).toInt(&ok);
        if (!ok) throw UsageError{QStringLiteral("--os-level is not a number")};
    }
    // An explicit folder wins, and the group is then not looked at.
    r.source.storeFolder = parser.isSet(store) ? parser.value(store) : defaultStoreFolder(parser.value(group));
    r.source.deviceLocale = parser.isSet(locale) ? QLocale(parser.value(locale)) : QLocale::system();
    return r;
}

SelectSummaryWalletIntent summaryConfiguration(const QJsonObject& config) {
    const QJsonValue wallet = config.value(QStringLiteral("wallet"));
    // A missing wallet and a null one both mean no choice and give the default configuration; any
    // other type but text is an error.
    if (wallet.isUndefined() || wallet.isNull()) return {};
    if (!wallet.isString()) throw UsageError{QStringLiteral("--config: \"wallet\" is not a text")};
    return {wallet.toString()};
}

QJsonObject entryModes(const Request& r) {
    // The family is checked and echoed in the answer, but no provider call below takes it, so both
    // families get the same entries.
    if (r.family != u"small" && r.family != u"medium")
        throw UsageError{QStringLiteral("--family must be small or medium")};
    const WidgetJson::Context context{r.zone, r.source.deviceLocale};
    // The caller lets only timeline and snapshot through, so false means snapshot.
    const bool timeline = r.mode == u"timeline";
    QJsonObject o;
    if (r.kind == u"DovraIslandWidget") {
        o = timeline ? WidgetJson::timeline(DovraIslandProvider::timeline(r.source, r.now, r.zone), context,
                                            WidgetJson::islandEntry)
                     : WidgetJson::islandEntry(DovraIslandProvider::snapshot(r.source, r.now, r.zone, r.preview), context);
    } else if (r.kind == u"DovraWidget") {
        // The summary providers take no zone; it reaches their JSON through the context only.
        o = timeline ? WidgetJson::timeline(DovraProvider::timeline(r.source, r.now), context, WidgetJson::summaryEntry)
                     : WidgetJson::summaryEntry(DovraProvider::snapshot(r.source, r.now, r.preview), context);
    } else if (r.kind == u"DovraSummaryWidget") {
        // The configuration is read only for this kind, so a wrong wallet value goes unnoticed
        // with the others.
        const SelectSummaryWalletIntent configuration = summaryConfiguration(r.config);
        o = timeline ? WidgetJson::timeline(DovraSummaryIntentProvider::timeline(r.source, r.now, configuration),
                                            context, WidgetJson::summaryEntry)
                     : WidgetJson::summaryEntry(
                           DovraSummaryIntentProvider::snapshot(r.source, r.now, configuration, r.preview), context);
    } else {
        // Both texts are filled in one call, so a percent sign in the mode or kind is not taken
        // for a placeholder.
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
        // One bad id fails the whole request, so no shortened list is ever looked up.
        if (!ok) throw UsageError{QStringLiteral("a budget id is a whole number: ") + id};
    }
    return numbers;
}

QJsonObject entitiesMode(const Request& r) {
    QJsonObject o;
    if (r.kind == u"DovraBudgetWidget") {
        o.insert(QStringLiteral("suggested"),
                 WidgetJson::budgetSections(BudgetEntityQuery::suggestedEntities(r.source)));
        // The entities key appears only when ids were asked for, so a reader can tell no question
        // from no match. Budget ids are turned into numbers first; wallet ids below are passed as
        // text.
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

QJsonObject galleryMode(const Request& r) {
    const WidgetRead read = WidgetRead::of(r.source);
    QJsonObject o;
    o.insert(QStringLiteral("osLevel"), r.osLevel);
    // Level 16 names the legacy bundle, 17 and above the other. The widgets below come from the
    // same level, so name and list must be kept in step.
    o.insert(QStringLiteral("bundle"),
             r.osLevel < 17 ? QStringLiteral("DovraLegacyWidgetBundle") : QStringLiteral("DovraWidgetBundle"));
    o.insert(QStringLiteral("widgets"), WidgetJson::gallery(widgetBundle(r.osLevel, read.texts, r.source.deviceLocale)));
    return o;
}

}  // namespace

int runWidgetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    try {
        const Request r = parse(arguments);
        QJsonObject answer;
        if (r.mode == u"timeline" || r.mode == u"snapshot") answer = entryModes(r);
        else if (r.mode == u"entities") answer = entitiesMode(r);
        else if (r.mode == u"gallery") answer = galleryMode(r);
        else throw UsageError{QStringLiteral("unknown mode: ") + r.mode};
        // Printed only once the answer is complete, so a usage error thrown while building it
        // leaves the output empty.
        out << QJsonDocument(answer).toJson(QJsonDocument::Indented);
        out.flush();
        return 0;
    } catch (const UsageError& e) {
        // Only UsageError is caught here; another exception would pass through to the caller. The
        // message goes to the error stream, which keeps the output stream pure JSON.
        err << "dovra-widgets: " << e.message << '\n';
        err.flush();
        return 2;
    }
}
