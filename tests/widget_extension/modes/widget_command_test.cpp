/*
 * Tests the command line that prints widget data as JSON: timeline, snapshot, gallery and
 * entities. Most tests call runWidgetCommand() in this process through run(), which collects its
 * status, JSON and error text. The last one starts the built program to check the real output
 * streams and exit codes. An unreadable store is an ordinary case with status 0, while a faulty
 * command line gives status 2 and a message.
 */
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/modes/widget_command.h"

namespace {

struct CommandRun {
    int status;
    QJsonObject json;
    QString err;
};

// The program name is put in front, as the command expects a full argument list. Output that is
// not a JSON object becomes an empty object, so a failed run can still be inspected through its
// status and error text.
CommandRun run(QStringList arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    arguments.prepend(QStringLiteral("dovra-widgets"));
    const int status = runWidgetCommand(arguments, outStream, errStream);
    return {status, QJsonDocument::fromJson(out.toUtf8()).object(), err};
}

// Leaves out the time, zone and locale; callers append what they need with <<.
QStringList timelineArgs(const QString& kind, const QString& store) {
    return {QStringLiteral("timeline"), QStringLiteral("--kind"), kind, QStringLiteral("--family"),
            QStringLiteral("small"), QStringLiteral("--store"), store};
}

TEST(WidgetCommand, IslandTimelineInBerlin) {
    WidgetStoreFolder store;
    store.signIn();
    store.write(WidgetKeys::islandLastLogDay, QStringLiteral("2024-05-01"));
    // The time has no offset and is read in the zone given by --tz: 10:00 comes out as
    // 10:00+02:00.
    const CommandRun r = run(timelineArgs(QStringLiteral("DovraIslandWidget"), store.folder())
                      << QStringLiteral("--now") << QStringLiteral("2024-05-02T10:00") << QStringLiteral("--tz")
                      << QStringLiteral("Europe/Berlin"));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray entries = r.json.value(QStringLiteral("entries")).toArray();
    const std::pair<const char*, const char*> expected[] = {
        {"2024-05-02T10:00:00+02:00", "waiting"}, {"2024-05-02T20:00:00+02:00", "evening"},
        {"2024-05-03T00:00:00+02:00", "foggy"},   {"2024-05-03T20:00:00+02:00", "foggy"},
        {"2024-05-04T00:00:00+02:00", "foggy"},
    };
    // Must match before the loop, which reads five entries by index.
    ASSERT_EQ(entries.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i][QStringLiteral("date")].toString(), QString::fromLatin1(expected[i].first));
        EXPECT_EQ(entries[i][QStringLiteral("state")].toString(), QString::fromLatin1(expected[i].second));
    }
    EXPECT_EQ(entries[0][QStringLiteral("mood")].toString(), QStringLiteral("wait"));
    EXPECT_EQ(entries[0][QStringLiteral("link")].toString(), QStringLiteral("dovramoneytracker://open.dovra.app/dovra-island"));
    // The store has no picture paths, so the flag is false although the entry is otherwise
    // complete.
    EXPECT_FALSE(entries[0][QStringLiteral("pictures")][QStringLiteral("small")].toBool());
    const QJsonObject reload = r.json.value(QStringLiteral("reload")).toObject();
    EXPECT_EQ(reload.value(QStringLiteral("policy")).toString(), QStringLiteral("after"));
    EXPECT_EQ(reload.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-04T00:00:00+02:00"));
}

TEST(WidgetCommand, SummaryWithAChosenWallet) {
    WidgetStoreFolder store;
    // The store's own income is 5 and the wallet's is 42, so the figure printed tells which of the
    // two was used.
    store.write(WidgetStore::Batch()
                    .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                    .set(WidgetKeys::income, 5.0)
                    .set(WidgetKeys::summaryWallets,
                         QStringLiteral(R"([{"id":"3","name":"Cash","label":"single","code":"USD","symbol":"$",)"
                                        R"("income":42,"expense":2,"balance":40}])")));
    const CommandRun r = run(timelineArgs(QStringLiteral("DovraSummaryWidget"), store.folder())
                      << QStringLiteral("--config") << QStringLiteral(R"({"wallet":"3"})"));
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonObject entry = r.json.value(QStringLiteral("entries")).toArray().first().toObject();
    EXPECT_EQ(entry.value(QStringLiteral("income")).toDouble(), 42);
    EXPECT_EQ(entry.value(QStringLiteral("walletLabel")).toString(), QStringLiteral("Cash"));
    // No update time was written, which shows as dashes and not as an error.
    EXPECT_EQ(entry.value(QStringLiteral("lastUpdateText")).toString(), QStringLiteral("--:--"));
    // Given the same choice, this kind ignores it and prints the store's 5 instead of the wallet's
    // 42.
    const CommandRun legacy = run(timelineArgs(QStringLiteral("DovraWidget"), store.folder())
                           << QStringLiteral("--config") << QStringLiteral(R"({"wallet":"3"})"));
    EXPECT_EQ(legacy.json.value(QStringLiteral("entries")).toArray().first()[QStringLiteral("income")].toDouble(), 5)
        << "the static form follows the app alone";
}

// A store that cannot be opened: every kind's signed-out entry, texts in the device
// language, status 0.
TEST(WidgetCommand, UnreadableStoreSnapshotsAreSignedOut) {
    for (const char* kind : {"DovraIslandWidget", "DovraWidget", "DovraSummaryWidget"}) {
        const CommandRun r = run({QStringLiteral("snapshot"), QStringLiteral("--kind"), QString::fromLatin1(kind),
                           QStringLiteral("--family"), QStringLiteral("medium"), QStringLiteral("--store"),
                           QStringLiteral("/nonexistent/dovra/group"), QStringLiteral("--locale"), QStringLiteral("fr_FR")});
        EXPECT_EQ(r.status, 0) << kind;
        // The default is true, so an entry that lacks the field fails here instead of passing as
        // signed out.
        EXPECT_FALSE(r.json.value(QStringLiteral("signedIn")).toBool(true)) << kind;
    }
    // The store cannot supply a language, so the names follow --locale and come out in French.
    const CommandRun gallery = run({QStringLiteral("gallery"), QStringLiteral("--store"), QStringLiteral("/nonexistent/dovra/group"),
                             QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    EXPECT_EQ(gallery.json[QStringLiteral("widgets")][0][QStringLiteral("name")].toString(),
              QStringLiteral("Résumé du portefeuille"));
}

TEST(WidgetCommand, GalleryByOsLevel) {
    WidgetStoreFolder store;
    store.write(WidgetKeys::language, QStringLiteral("vi"));
    // Level 16 has DovraWidget where 17 has the summary and budget widgets, and 18 adds the
    // control. Without a level the result is that of 18. The order is part of the check, as whole
    // lists are compared.
    const std::pair<const char*, QStringList> cases[] = {
        {"16", {"DovraWidget", "DovraAddTransactionWidget", "DovraIslandWidget"}},
        {"17", {"DovraSummaryWidget", "DovraAddTransactionWidget", "DovraBudgetWidget", "DovraIslandWidget"}},
        {"18", {"DovraSummaryWidget", "DovraAddTransactionWidget", "DovraBudgetWidget", "DovraIslandWidget",
                "DovraAddTransactionControl"}},
        {nullptr, {"DovraSummaryWidget", "DovraAddTransactionWidget", "DovraBudgetWidget", "DovraIslandWidget",
                   "DovraAddTransactionControl"}},
    };
    for (const auto& [level, types] : cases) {
        QStringList args{QStringLiteral("gallery"), QStringLiteral("--store"), store.folder(), QStringLiteral("--locale"),
                         QStringLiteral("en_US")};
        // The null level leaves the flag out, to reach the default.
        if (level) args << QStringLiteral("--os-level") << QString::fromLatin1(level);
        const QJsonArray widgets = run(args).json.value(QStringLiteral("widgets")).toArray();
        QStringList got;
        for (const auto& w : widgets) got << w[QStringLiteral("type")].toString();
        EXPECT_EQ(got, types) << (level ? level : "default");
        // Only the lists that include the control have an index 4.
        if (widgets.size() == 5) {
            // The store's language, vi, wins over the en_US locale for the widgets, while the
            // control further down the list keeps the locale's.
            EXPECT_EQ(widgets[1][QStringLiteral("name")].toString(), QStringLiteral("Thêm giao dịch"));
            EXPECT_EQ(widgets[4][QStringLiteral("name")].toString(), QStringLiteral("Add Transaction"))
                << "the control's name is the device's language";
        }
    }
}

TEST(WidgetCommand, EntitiesInRequestOrder) {
    WidgetStoreFolder store;
    store.write(WidgetKeys::summaryWallets,
                QStringLiteral(R"([{"id":"3","name":"Cash","label":"single","code":"","symbol":"$","income":0,"expense":0,"balance":0}])"));
    // Ids may be separated by commas or given by repeating the flag, and together they read 3, x,
    // 3. The unknown x is dropped and the repeated 3 is kept, which leaves two entities, both
    // Cash.
    const CommandRun r = run({QStringLiteral("entities"), QStringLiteral("--kind"), QStringLiteral("DovraSummaryWidget"),
                       QStringLiteral("--store"), store.folder(), QStringLiteral("--ids"), QStringLiteral("3,x"),
                       QStringLiteral("--ids"), QStringLiteral("3")});
    ASSERT_EQ(r.status, 0);
    // There is one wallet but two suggestions.
    EXPECT_EQ(r.json.value(QStringLiteral("suggested")).toArray().size(), 2);
    const QJsonArray entities = r.json.value(QStringLiteral("entities")).toArray();
    ASSERT_EQ(entities.size(), 2);
    EXPECT_EQ(entities[1][QStringLiteral("title")].toString(), QStringLiteral("Cash"));
    // The default choice has an empty id, so it cannot be confused with a wallet's.
    EXPECT_EQ(r.json[QStringLiteral("default")][QStringLiteral("id")].toString(), QString());
    // The store holds no budgets, yet -1 is found: it is the id of the automatic choice and does
    // not depend on the data.
    const CommandRun budgets = run({QStringLiteral("entities"), QStringLiteral("--kind"), QStringLiteral("DovraBudgetWidget"),
                             QStringLiteral("--store"), store.folder(), QStringLiteral("--ids"), QStringLiteral("-1")});
    EXPECT_EQ(budgets.json[QStringLiteral("entities")][0][QStringLiteral("title")].toString(), QStringLiteral("Automatic"));
}

TEST(WidgetCommand, BadCommandLinesExitWithStatusTwo) {
    // In order: an unknown kind, a family the kind does not offer, no family, an unknown zone, a
    // time that cannot be read, a config that is an array and not an object, an unknown flag, a
    // kind with nothing to choose, a budget id and an OS level that are no numbers, an unknown
    // command, and no command at all.
    const QStringList cases[] = {
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("NoSuchWidget"), QStringLiteral("--family"), QStringLiteral("small")},
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("DovraIslandWidget"), QStringLiteral("--family"), QStringLiteral("large")},
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("DovraIslandWidget")},
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("DovraIslandWidget"), QStringLiteral("--family"), QStringLiteral("small"), QStringLiteral("--tz"), QStringLiteral("Mars/Olympus")},
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("DovraIslandWidget"), QStringLiteral("--family"), QStringLiteral("small"), QStringLiteral("--now"), QStringLiteral("yesterday")},
        {QStringLiteral("timeline"), QStringLiteral("--kind"), QStringLiteral("DovraSummaryWidget"), QStringLiteral("--family"), QStringLiteral("small"), QStringLiteral("--config"), QStringLiteral("[1]")},
        {QStringLiteral("timeline"), QStringLiteral("--bogus")},
        {QStringLiteral("entities"), QStringLiteral("--kind"), QStringLiteral("DovraIslandWidget")},
        {QStringLiteral("entities"), QStringLiteral("--kind"), QStringLiteral("DovraBudgetWidget"), QStringLiteral("--ids"), QStringLiteral("abc")},
        {QStringLiteral("gallery"), QStringLiteral("--os-level"), QStringLiteral("seventeen")},
        {QStringLiteral("draw")},
        {},
    };
    for (const QStringList& args : cases) {
        // An unreadable store alone gives status 0, so the 2 has to come from the arguments. For
        // the empty case this leaves --store standing where the command should be.
        const CommandRun r = run(QStringList(args) << QStringLiteral("--store") << QStringLiteral("/nonexistent/dovra/group"));
        EXPECT_EQ(r.status, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(u' ').toStdString();
    }
}

// The program itself: JSON on standard output, a bad flag's message on standard error.
TEST(WidgetProgram, PrintsJsonAndRefusesBadFlags) {
    WidgetStoreFolder store;
    store.signIn();
    QProcess program;
    // The macro must expand to a string literal, as QStringLiteral takes nothing else. No time or
    // zone is passed, so the entries depend on the moment of the run and only the kind is checked.
    program.start(QStringLiteral(DOVRA_WIDGETS_BINARY),
                  timelineArgs(QStringLiteral("DovraIslandWidget"), store.folder()));
    // Also false when the program could not be started, so a wrong path fails here and not at the
    // exit code.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QJsonDocument::fromJson(program.readAllStandardOutput())[QStringLiteral("kind")].toString(),
              QStringLiteral("DovraIslandWidget"));
    program.start(QStringLiteral(DOVRA_WIDGETS_BINARY), {QStringLiteral("timeline"), QStringLiteral("--nope")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    // Whoever reads standard output as JSON finds nothing there after a refusal, not a message in
    // place of data.
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(program.readAllStandardError().isEmpty());
}

}  // namespace
