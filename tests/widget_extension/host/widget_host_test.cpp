/*
 * Drives a WidgetHost over a test store and an instances file, and checks what it draws, opens,
 * writes down and offers in its menu. startHost() gives it a fixed zone, a clock the test can
 * replace and a link opener that only records. The tests then play the app, writing the store and
 * asking for a reload, or the user, activating widgets and picking menu rows by index. Redraws are
 * waited for, as they follow a reload line or a timer. The last test needs no host and checks how
 * a link becomes a command line.
 */
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickView>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "widget_extension_fixture.h"
#include "widget_extension/host/desktop_link_opener.h"
#include "widget_extension/host/widget_host.h"

namespace {

// Groceries and Transport belong to the Cash wallet and Rent to none. The menu test relies on that
// for its sections, and on this order for the rows it expects.
QString budgetsJson() {
    return QStringLiteral(
        R"([{"id":1,"title":"Groceries","amount":500,"spent":340,"ratio":0.68,"symbol":"$","recurrence":"monthly","wallet":"Cash","start":0,"end":0},)"
        R"({"id":2,"title":"Rent","amount":900,"spent":900,"ratio":1,"symbol":"$","recurrence":"monthly","wallet":"","start":0,"end":0},)"
        R"({"id":3,"title":"Transport","amount":150,"spent":60,"ratio":0.4,"symbol":"$","recurrence":"weekly","wallet":"Cash","start":0,"end":0}])");
}

// A store with figures and budgets, and an instances file beside it.
class WidgetHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.write(WidgetStore::Batch()
                        .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                        .set(WidgetKeys::balance, 100.0)
                        .set(WidgetKeys::budgets, budgetsJson()));
        // One level above the store folder; the menu test checks later that no such file turns up
        // inside the store.
        instancesFile = store.folder() + QStringLiteral("/../instances.json");
        ASSERT_TRUE(writeWidgetInstances(instancesFile, {{"1", "DovraWidget", "small", std::nullopt},
                                                         {"2", "DovraBudgetWidget", "medium", std::nullopt},
                                                         {"3", kAddControlKind, "control", std::nullopt}}));
    }

    // The opener captures the fixture, so the host must be gone before the fixture is, which holds
    // while each test keeps it in a local. A failed start is recorded with EXPECT, since ASSERT
    // needs a function returning void, and the caller gets the host either way.
    std::unique_ptr<WidgetHost> startHost(std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); }) {
        auto host = std::make_unique<WidgetHost>(
            WidgetHost::Settings{instancesFile, store.source(), berlin(), WidgetAppearance::Light, std::move(clock)});
        host->setLinkOpener([this](const QUrl& link) {
            opened.append(link.toString());
            return true;
        });
        QString error;
        EXPECT_TRUE(host->start(&error)) << error.toStdString();
        return host;
    }

    static QStringList firstRowTitles(const WidgetScene& scene) {
        QStringList titles;
        for (const QVariant& row : scene.model.value(QStringLiteral("rows")).toList())
            titles.append(row.toMap().value(QStringLiteral("title")).toString());
        return titles;
    }

    WidgetStoreFolder store;
    QString instancesFile;
    QStringList opened;
};

// The app's write and reload line redraws the widgets of that kind, and only those.
TEST_F(WidgetHostTest, ReloadLineRedrawsItsKind) {
    auto host = startHost();
    EXPECT_EQ(host->sceneOf("1").model.value("balance").toString(), QStringLiteral("$100"));
    QStringList redrawn;
    QElapsedTimer sinceReload;
    // Stays -1 until the first redraw, so later redraws do not overwrite the measured time.
    qint64 latencyMs = -1;
    QObject::connect(host.get(), &WidgetHost::redrawn, [&](const QString& id) {
        redrawn.append(id);
        if (latencyMs < 0) latencyMs = sinceReload.elapsed();
    });
    {
        // The app's side is a second WidgetStore over the same folder, kept alive until the redraw
        // has been seen.
        WidgetStore app(store.folder());
        app.save(WidgetKeys::balance, 2500.75);
        // Started before the reload request, so the measured time covers writing the line as well
        // as noticing it.
        sinceReload.start();
        app.reloadKind(WidgetKinds::summary);
        ASSERT_TRUE(waitUntil([&] { return !redrawn.isEmpty(); }, 5000));
    }
    // Comparing the whole list shows that widget 1 was redrawn once and that the budget widget was
    // left alone.
    EXPECT_EQ(redrawn, QStringList{"1"});
    // Cents appear only when there are some: 100.0 was drawn as $100, 2500.75 as $2,500.75.
    EXPECT_EQ(host->sceneOf("1").model.value("balance").toString(), QStringLiteral("$2,500.75"));
    EXPECT_LT(latencyMs, 1000);
    std::cout << "[ figures ] reload line to redraw: " << latencyMs << " ms\n";

    {
        WidgetStore app(store.folder());
        app.save(WidgetKeys::budgets, QStringLiteral("[]"));
        app.reloadKind(WidgetKinds::budget);
        ASSERT_TRUE(waitUntil([&] { return redrawn.contains("2"); }, 5000));
    }
    // An empty budget list is valid data and leaves no rows to draw, so the widget changes to its
    // message layout.
    EXPECT_EQ(host->sceneOf("2").model.value("layout").toString(), QStringLiteral("message"));
}

// A click opens the entry's link; the control with an unusable host reports it and
// the host carries on.
TEST_F(WidgetHostTest, ActivationOpensTheEntrysLink) {
    auto host = startHost();
    host->activate("1");
    host->activate("2");
    host->activate("3");
    EXPECT_EQ(opened, (QStringList{"dovramoneytracker://widget", "dovramoneytracker://open.dovra.app/budget",
                                   "dovramoneytracker://open.dovra.app/addTransactionChatMode"}));
    host.reset();  // one host per store: the second would find the first listening
    // The variable is set only around startHost(). The refusal in activate() comes after it is
    // unset, so the host has to take the value while it is being built or started.
    qputenv("DOVRA_DEEP_LINK_HOST", "not a host/");
    auto badHost = startHost();
    qunsetenv("DOVRA_DEEP_LINK_HOST");
    opened.clear();
    badHost->activate("3");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_NE(badHost->windowOf("3"), nullptr);
}

// The budget choices come in their sections; a pick is kept in the instances file and
// survives a restart of the host.
TEST_F(WidgetHostTest, MenuPickIsKeptAcrossARestart) {
    auto host = startHost();
    const QList<HostMenuEntry> rows = host->menuEntries("2");
    QStringList headings;
    int transport = -1;
    // pickMenuRow() takes a position in this list, headings included, so the index has to be found
    // in the full list and not among the choices alone.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].action == HostMenuEntry::Action::None) headings.append(rows[i].text);
        if (rows[i].text == u"Transport") transport = i;
    }
    // Rent has an empty wallet and so falls under Other; the two Cash budgets share one heading.
    EXPECT_EQ(headings, (QStringList{"Automatic", "Cash", "Other", "Add widget"}));
    ASSERT_GE(transport, 0);
    // value(0) gives an empty string when there are no rows, so a missing row fails the check
    // instead of reading past the end.
    EXPECT_EQ(firstRowTitles(host->sceneOf("2")).value(0), QStringLiteral("Groceries"));
    host->openMenu("2");
    ASSERT_NE(host->menuWindow(), nullptr);
    host->pickMenuRow("2", transport);
    EXPECT_EQ(host->menuWindow(), nullptr);
    // The picked budget moves to the front and the others keep their order.
    EXPECT_EQ(firstRowTitles(host->sceneOf("2")), (QStringList{"Transport", "Groceries", "Rent"}));
    // With the host gone, what is read next can only come from the file.
    host.reset();

    const auto kept = readWidgetInstances(instancesFile, nullptr);
    ASSERT_TRUE(kept);
    // Position 1 is the instance with id 2, the second one written in SetUp; the choice is kept as
    // the budget's id in text form.
    EXPECT_EQ(kept->at(1).chosenId, QStringLiteral("3"));
    auto restarted = startHost();
    EXPECT_EQ(firstRowTitles(restarted->sceneOf("2")).value(0), QStringLiteral("Transport"));
    const QList<HostMenuEntry> again = restarted->menuEntries("2");
    // Both sides are booleans, so this demands the mark on Transport and its absence on every
    // other choice.
    for (const HostMenuEntry& row : again)
        if (row.action == HostMenuEntry::Action::Choose) EXPECT_EQ(row.checked, row.text == u"Transport") << row.text.toStdString();
    EXPECT_FALSE(QFile::exists(store.folder() + QStringLiteral("/instances.json"))) << "the choice stays out of the store";
}

// Add widget opens another window and writes it down; Remove takes one away.
TEST_F(WidgetHostTest, AddAndRemoveWidgets) {
    auto host = startHost();
    // This one list serves both picks below. The Remove index is used after a widget was added, so
    // adding must not shift the rows of this menu.
    const QList<HostMenuEntry> rows = host->menuEntries("1");
    const auto island = std::find_if(rows.begin(), rows.end(), [](const HostMenuEntry& e) {
        return e.action == HostMenuEntry::Action::Add && e.kind == u"DovraIslandWidget" && e.family == u"medium";
    });
    ASSERT_NE(island, rows.end());
    host->pickMenuRow("1", int(island - rows.begin()));
    ASSERT_EQ(host->instances().size(), 4);
    EXPECT_EQ(host->instances().last().kind, QStringLiteral("DovraIslandWidget"));
    // The new widget takes the id after the highest in use, 3, so it is 4.
    ASSERT_NE(host->windowOf("4"), nullptr);
    EXPECT_EQ(host->windowOf("4")->size(), QSize(364, 170));
    const auto remove = std::find_if(rows.begin(), rows.end(),
                                     [](const HostMenuEntry& e) { return e.action == HostMenuEntry::Action::Remove; });
    host->pickMenuRow("1", int(remove - rows.begin()));
    EXPECT_EQ(host->windowOf("1"), nullptr);
    const auto kept = readWidgetInstances(instancesFile, nullptr);
    ASSERT_TRUE(kept);
    // Three at the start, one added and one removed; the order of the rest is kept, so id 2 is now
    // first.
    EXPECT_EQ(kept->size(), 3);
    EXPECT_EQ(kept->first().id, QStringLiteral("2"));
}

// The window steps to the timeline's next entry at its date: the island's 20:00 turns
// waiting into evening.
TEST_F(WidgetHostTest, EntriesSwitchAtTheirDates) {
    // The island needs a picture in this folder, because one from elsewhere is refused and without
    // any the layout is only a start message.
    const QString pictures = store.folder() + QStringLiteral("/home_widget");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(pictures + QStringLiteral("/island_small.png"), "PNG"));
    store.write(WidgetKeys::islandSmallPath, pictures + QStringLiteral("/island_small.png"));
    // Replaces the three instances of SetUp, and has to come before startHost(), which reads the
    // file.
    ASSERT_TRUE(writeWidgetInstances(instancesFile, {{"1", "DovraIslandWidget", "small", std::nullopt}}));
    // Just before 20:00 in Berlin; the clock jumps past it once the wake-up is set.
    QDateTime now = at("2024-05-02T19:59:59.700+02:00");
    // The clock captures now by reference, so assigning to it moves the host's time. It must be
    // declared before the host in order to outlive it.
    auto host = startHost([&now] { return now; });
    EXPECT_EQ(host->sceneOf("1").model.value("bubble").toString(), QStringLiteral("Log today's spending!"));
    // The wake-up is 300 ms away in real time, but this clock does not run by itself. Left at
    // 19:59:59.700, it would still select the waiting entry when the timer fires.
    now = at("2024-05-02T20:00:00.100+02:00");
    QStringList redrawn;
    QObject::connect(host.get(), &WidgetHost::redrawn, [&](const QString& id) { redrawn.append(id); });
    ASSERT_TRUE(waitUntil([&] { return !redrawn.isEmpty(); }, 5000));
    EXPECT_EQ(host->sceneOf("1").model.value("bubble").toString(), QStringLiteral("It's getting late… log today!"));
}

// The scheme's desktop entry runs without a shell, the link one argument.
TEST(DesktopLinkOpener, RunsTheSchemesDesktopEntry) {
    QTemporaryDir data;
    QDir().mkpath(data.path() + QStringLiteral("/applications"));
    QFile entry(data.path() + QStringLiteral("/applications/dovra.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The quoted program path holds a space and must stay one argument; %u marks the place where
    // the link goes.
    entry.write("[Desktop Entry]\nType=Application\nExec=\"/opt/dovra app/dovra\" --flag %u\n"
                "MimeType=x-scheme-handler/dovramoneytracker;\n");
    entry.close();
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // A shell would expand $(x); the expected command holds it unchanged.
    const QStringList command = DesktopLinkOpener::commandFor(QUrl(QStringLiteral("dovramoneytracker://widget?a=$(x)")));
    const QStringList none = DesktopLinkOpener::commandFor(QUrl(QStringLiteral("otherscheme://x")));
    // Put back before the checks, so the tests that follow see the earlier value whatever the
    // result.
    qputenv("XDG_DATA_HOME", before);
    EXPECT_EQ(command, (QStringList{"/opt/dovra app/dovra", "--flag", "dovramoneytracker://widget?a=$(x)"}));
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
