/*
 * Checks that the island, summary and budget answers can be built by several threads at once from
 * one store, and that building them leaves the store's file as it was. Both tests fill a fresh
 * store folder, then run one chain: a source taken from the store goes through the timeline
 * providers and entity queries, and WidgetJson turns the results into a single JSON text. Equality
 * of that text is the measure, so its inputs must not vary between runs.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <thread>

#include "widget_extension_fixture.h"
#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/island/island_provider.h"
#include "widget_extension/modes/widget_json.h"
#include "widget_extension/summary/summary_providers.h"
#include "widget_extension/summary/summary_wallet_entities.h"

namespace {

// A store with every kind's data and the pictures, written and closed by the app's writer.
void fillStore(const WidgetStoreFolder& store) {
    const QString pictures = store.folder() + QStringLiteral("/home_widget");
    // QImage::save does not create missing folders, so the path has to exist before the picture is
    // written.
    QDir().mkpath(pictures);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.save(pictures + QStringLiteral("/island_small.png"), "PNG");
    store.write(WidgetStore::Batch()
                    .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                    .set(WidgetKeys::language, QStringLiteral("ja"))
                    .set(WidgetKeys::income, 10.0)
                    .set(WidgetKeys::islandLastLogDay, QStringLiteral("2024-05-01"))
                    .set(WidgetKeys::islandSmallPath, pictures + QStringLiteral("/island_small.png"))
                    .set(WidgetKeys::budgets, QStringLiteral(R"([{"id":1,"title":"Food","amount":5,"spent":1,"ratio":0.2,)"
                                                             R"("symbol":"$","recurrence":"weekly","wallet":"","start":0,"end":0}])"))
                    .set(WidgetKeys::summaryWallets,
                         QStringLiteral(R"([{"id":"3","name":"Cash","label":"single","code":"","symbol":"$",)"
                                        R"("income":1,"expense":0,"balance":1}])")));
}

// Every kind's answers as one text, as the program prints them.
QByteArray everyKind(const WidgetSource& source) {
    // A fixed time, not the clock, keeps answers from different threads and rounds comparable byte
    // for byte. It falls one day after the last log day in the store.
    const QDateTime now = at("2024-05-02T10:00:00+02:00");
    const WidgetJson::Context context{berlin(), source.deviceLocale};
    QJsonArray all;
    all.append(WidgetJson::timeline(DovraIslandProvider::timeline(source, now, berlin()), context, WidgetJson::islandEntry));
    all.append(WidgetJson::timeline(DovraProvider::timeline(source, now), context, WidgetJson::summaryEntry));
    all.append(WidgetJson::timeline(DovraSummaryIntentProvider::timeline(source, now, {QStringLiteral("3")}), context,
                                    WidgetJson::summaryEntry));
    all.append(WidgetJson::budgetSections(BudgetEntityQuery::suggestedEntities(source)));
    all.append(WidgetJson::walletEntities(SummaryWalletEntityQuery::entitiesFor(source, {QStringLiteral("3")})));
    return QJsonDocument(all).toJson();
}

TEST(WidgetThreads, EightThreadsAtOnceAnswerAsOneAlone) {
    WidgetStoreFolder store;
    fillStore(store);
    const QByteArray alone = everyKind(store.source());
    // Equal answers prove little if they are all blank, so these two checks first require that the
    // wallet row and the island picture reached the text.
    ASSERT_TRUE(alone.contains("Cash"));
    ASSERT_TRUE(alone.contains("\"small\": true"));
    // Sized before any thread starts and never resized, and thread t writes only element t, so no
    // lock is needed.
    std::vector<QByteArray> answers(8);
    std::vector<std::thread> threads;
    // The loop changes t, so each thread takes its own copy; the rest is captured by reference and
    // outlives the threads because they are joined below.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round) {
                const QByteArray answer = everyKind(store.source());
                if (answer != alone) {
                    // Keeps the first differing answer, so the failure message shows the text
                    // itself.
                    answers[t] = answer;
                    return;
                }
            }
            answers[t] = alone;
        });
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(answers[t], alone) << "thread " << t;
}

TEST(WidgetThreads, ReadingLeavesTheStoreFileUnchanged) {
    WidgetStoreFolder store;
    fillStore(store);
    const QString file = store.folder() + QStringLiteral("/widget_store.sqlite");
    // A file that cannot be opened gives an empty array, which the check on the first reading
    // rejects; otherwise two failed readings would compare equal.
    auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    const QDateTime modified = QFileInfo(file).lastModified();
    ASSERT_FALSE(before.isEmpty());
    everyKind(store.source());
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
}

}  // namespace
