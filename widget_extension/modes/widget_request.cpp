/*
 * Turns the argument list into a filled request, or throws UsageError at the first problem found.
 * Parsing runs in one pass: the options are declared, the single mode is taken, then each value is
 * converted and checked. The mode, kind and family are stored as typed, so the code that uses them
 * has to refuse unknown names. The widget's configured choice stays as raw JSON until chosenId()
 * is asked for it, so a wrongly typed choice throws there and not during parsing.
 */
#include "widget_extension/modes/widget_request.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <cmath>

#include "widget_extension/common/zone_calendar.h"
#include "platform/app_directories/app_directories.h"
#include "platform/widget_store/widget_store.h"

namespace {

// The id comes from the --group value, then the environment variable, then the built-in id. An
// empty value at either of the first two steps counts as not given.
QString defaultStoreFolder(const QString& group) {
    // The same default group as the app's build settings.
    QString id = group.isEmpty() ? qEnvironmentVariable("DOVRA_APP_GROUP_ID") : group;
    if (id.isEmpty()) id = QStringLiteral("group.com.dovra.moneytracker");
    return WidgetStore::folderFor(AppDirectories::root(), id);
}

// An empty id means the system's zone; an id Qt doesn't know is an error, so a typing mistake
// can't silently shift the times.
QTimeZone zoneOf(const QString& id) {
    if (id.isEmpty()) return QTimeZone::systemTimeZone();
    const QTimeZone zone(id.toUtf8());
    if (!zone.isValid()) throw UsageError{QStringLiteral("unknown time zone: ") + id};
    return zone;
}

// An ISO instant; one without an offset is a wall time in the asked zone.
QDateTime nowOf(const QString& text, const QTimeZone& zone) {
    if (text.isEmpty()) return QDateTime::currentDateTimeUtc();
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) throw UsageError{QStringLiteral("--now is not an ISO date and time: ") + text};
    // Only the date and time fields are taken from the parsed value, because Qt has marked it as
    // the machine's local time. With --tz Asia/Tokyo, 2024-05-01T09:00:00 becomes 09:00 in Tokyo,
    // which is 00:00 UTC. A text with an offset or Z already names a moment and is returned
    // unchanged.
    if (parsed.timeSpec() == Qt::LocalTime) return ZoneCalendar::atWallTime(parsed.date(), parsed.time(), zone);
    return parsed;
}

}  // namespace

WidgetRequest WidgetRequest::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // With this mode -kind is read as --kind and not as a row of one-letter flags.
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
    const QCommandLineOption appearance(QStringLiteral("appearance"), QStringLiteral("dark or light."),
                                        QStringLiteral("A"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PNG file to write."), QStringLiteral("FILE"));
    const QCommandLineOption instances(QStringLiteral("instances"), QStringLiteral("The host's widgets."),
                                       QStringLiteral("FILE"));
    parser.addOptions({kind, family, config, now, tz, preview, store, group, ids, osLevel, locale, appearance, out,
                       instances});
    parser.addPositionalArgument(QStringLiteral("mode"),
                                 QStringLiteral("timeline, snapshot, entities, gallery, render or host."));
    // parse() reports failure to the caller, whereas process() would end the whole program. It
    // skips the first argument as the program name, so the list must start with one.
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};

    WidgetRequest r;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) throw UsageError{QStringLiteral("one mode: timeline, snapshot, entities, gallery, render or host")};
    r.mode = positional.first();
    r.kind = parser.value(kind);
    r.family = parser.value(family);
    // The zone has to be known before the next line, which reads a --now without an offset in it.
    r.zone = zoneOf(parser.value(tz));
    r.now = nowOf(parser.value(now), r.zone);
    r.preview = parser.isSet(preview);
    // Repeated flags add up: --ids a,b --ids c gives a, b, c. Empty parts are kept, so "a,,b"
    // gives three ids, the middle one empty.
    for (const QString& list : parser.values(ids)) r.ids += list.split(u',');
    if (parser.isSet(config)) {
        const QJsonDocument doc = QJsonDocument::fromJson(parser.value(config).toUtf8());
        // Text that can't be parsed gives a null document, so this one test refuses both broken
        // JSON and valid JSON such as an array.
        if (!doc.isObject()) throw UsageError{QStringLiteral("--config is not a JSON object")};
        r.config = doc.object();
    }
    if (parser.isSet(osLevel)) {
        bool ok = false;
        // The whole text must be a number: "17" is accepted and "17x" is refused. Without the flag
        // the default in the struct stays.
        r.osLevel = parser.value(osLevel).toInt(&ok);
        if (!ok) throw UsageError{QStringLiteral("--os-level is not a number")};
    }
    // --store wins outright; the group and the environment are then not looked at.
    r.source.storeFolder = parser.isSet(store) ? parser.value(store) : defaultStoreFolder(parser.value(group));
    r.source.deviceLocale = parser.isSet(locale) ? QLocale(parser.value(locale)) : QLocale::system();
    r.appearance = parser.value(appearance);
    // Empty is let through on purpose, as it is the value for a flag that was not given.
    if (!r.appearance.isEmpty() && r.appearance != u"dark" && r.appearance != u"light")
        throw UsageError{QStringLiteral("--appearance must be dark or light")};
    r.outFile = parser.value(out);
    r.instancesFile = parser.value(instances);
    return r;
}

// Kinds other than the two named here have no choice to make, so they give none whatever the
// configuration holds.
std::optional<QString> WidgetRequest::chosenId() const {
    const bool budget = kind == u"DovraBudgetWidget";
    if (!budget && kind != u"DovraSummaryWidget") return std::nullopt;
    const QJsonValue chosen = config.value(budget ? QStringLiteral("budget") : QStringLiteral("wallet"));
    // A missing key reads as undefined; it and an explicit null both mean that nothing was chosen.
    if (chosen.isUndefined() || chosen.isNull()) return std::nullopt;
    if (!budget) {
        if (!chosen.isString()) throw UsageError{QStringLiteral("--config: \"wallet\" is not a text")};
        return chosen.toString();
    }
    const double id = chosen.toDouble();
    // 3.5 fails the trunc test. The limit lies below 2 to the power 53, so every accepted number
    // is held exactly and fits qint64.
    if (!chosen.isDouble() || id != std::trunc(id) || std::fabs(id) > 9.0e15)
        throw UsageError{QStringLiteral("--config: \"budget\" is not a whole number")};
    // Going through qint64 prints plain digits, so 42.0 becomes "42" and large ids get no
    // exponent.
    return QString::number(qint64(id));
}
