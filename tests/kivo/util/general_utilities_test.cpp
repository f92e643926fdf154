/*
 * Exercises free helper functions for lists, optional values, JSON casts and paths, and screen
 * geometry. Most calls are checked by their return value alone. A refused cast or a malformed path
 * shows in two places, an empty optional and a tagged log line, so those checks hold a LogCapture
 * around the call. The last test builds real Qt Quick items and a window, and so needs a running
 * GUI application.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include "log_capture.h"
#include "kivo/util/collection_extensions.h"
#include "kivo/util/json_path.h"
#include "kivo/util/safe_set_state.h"
#include "kivo/util/screen_helpers.h"
#include "kivo/util/value_helpers.h"

TEST(CollectionExtensions, DivideKeepsEveryItemAndNeverEndsWithASeparator) {
    const QList<QString> items = {"a", "b", "c"};
    EXPECT_EQ(divide(items, QStringLiteral("|")), (QList<QString>{"a", "|", "b", "|", "c"}));
    EXPECT_EQ(divide(items, QStringLiteral("|"), [](qsizetype) { return false; }), items);
    // The predicate gets the index of the item before the gap. Three items have gaps 0 and 1, so
    // accepting only 1 puts the separator between "b" and "c".
    EXPECT_EQ(divide(items, QStringLiteral("|"), [](qsizetype i) { return i == 1; }),
              (QList<QString>{"a", "b", "|", "c"}));
    EXPECT_TRUE(divide(QList<QString>{}, QStringLiteral("|")).isEmpty());
    EXPECT_EQ(divide(QList<QString>{"only"}, QStringLiteral("|")), QList<QString>{"only"});
}

TEST(CollectionExtensions, ListsAndEntriesWithoutAbsentValues) {
    EXPECT_EQ(withoutNulls(QList<std::optional<int>>{3, std::nullopt, 1}), (QList<int>{3, 1}));
    // The keys are out of alphabetical order to show that the entries keep their order, and the 0
    // shows that a zero value is not taken for an absent one.
    const QList<std::pair<QString, std::optional<int>>> entries = {{"z", 1}, {"m", std::nullopt}, {"a", 0}};
    EXPECT_EQ(withoutNulls(entries), (QList<std::pair<QString, int>>{{"z", 1}, {"a", 0}}));

    const QList<int> numbers = {3, 1, 2};
    const auto identity = [](int n) { return n; };
    EXPECT_EQ(sortedList(numbers, identity), (QList<int>{1, 2, 3}));
    EXPECT_EQ(sortedList(numbers, identity, true), (QList<int>{3, 2, 1}));
    // Sorting works on a copy. The checks below also count on numbers still being 3, 1, 2.
    EXPECT_EQ(numbers, (QList<int>{3, 1, 2}));
    EXPECT_EQ(enumerate(QList<QString>{"x", "y"}), (QList<std::pair<qsizetype, QString>>{{0, "x"}, {1, "y"}}));
    EXPECT_EQ(addToStart(numbers, 9), (QList<int>{9, 3, 1, 2}));
    EXPECT_EQ(addToEnd(numbers, 9), (QList<int>{3, 1, 2, 9}));
}

TEST(ValueHelpers, DefaultsOverflowAndWallets) {
    const QString fallback = QStringLiteral("-");
    // A null QString counts as absent just as nullopt does, while "0" and the number 0 are values
    // and stay.
    EXPECT_EQ(valueOrDefault<QString>(QString(), fallback), fallback);
    EXPECT_EQ(valueOrDefault<QString>(std::nullopt, fallback), fallback);
    EXPECT_EQ(valueOrDefault<QString>(QStringLiteral("0"), fallback), QStringLiteral("0"));
    EXPECT_EQ(valueOrDefault<int>(0, 5), 0);

    // The limit counts the kept characters only: five of "Groceries" remain and the replacement
    // comes on top, six in all. Text within the limit gets no replacement.
    EXPECT_EQ(maybeHandleOverflow(QStringLiteral("Groceries"), 5, QStringLiteral("…")), QStringLiteral("Groce…"));
    EXPECT_EQ(maybeHandleOverflow(QStringLiteral("Car"), 5, QStringLiteral("…")), QStringLiteral("Car"));
    EXPECT_EQ(maybeHandleOverflow(QStringLiteral("Rent"), 1), QStringLiteral("R"));

    // The result is true when the second list holds an entry that the first lacks, here the 3. An
    // empty second list has nothing to miss and gives false.
    EXPECT_FALSE(walletNotWithinAvailableList({1, 2}, {}));
    EXPECT_FALSE(walletNotWithinAvailableList({1, 2}, {2}));
    EXPECT_TRUE(walletNotWithinAvailableList({1, 2}, {2, 3}));

    EXPECT_EQ(getExtensionFromFilename(QStringLiteral("export.2024.csv")), QStringLiteral("csv"));
    EXPECT_EQ(getExtensionFromFilename(QStringLiteral("README")), std::nullopt);
}

TEST(CastToType, NumbersFitTheirTypeAndEverythingElseGivesNoneWithALogLine) {
    EXPECT_EQ(castToType<int>(QJsonValue(3.0)), 3);
    EXPECT_EQ(castToType<qint64>(QJsonValue(-42.0)), -42);
    EXPECT_EQ(castToType<double>(QJsonValue(3)), 3.0);
    EXPECT_EQ(castToType<double>(QJsonValue(3.5)), 3.5);
    EXPECT_EQ(castToType<QString>(QJsonValue(QStringLiteral("x"))), QStringLiteral("x"));
    EXPECT_EQ(castToType<bool>(QJsonValue(true)), true);
    EXPECT_EQ(castToType<int>(QJsonValue(QJsonValue::Null)), std::nullopt);
    EXPECT_EQ(castToType<int>(QJsonValue(QJsonValue::Undefined)), std::nullopt);

    // An int takes neither a fraction nor a number beyond its range, and 5e9 is above 2147483647.
    // The string "3" is not parsed into a number.
    const QJsonValue misfits[] = {QJsonValue(3.5), QJsonValue(QStringLiteral("3")), QJsonValue(1e30),
                                  QJsonValue(QJsonArray{1}), QJsonValue(5e9)};
    for (const QJsonValue& misfit : misfits) {
        // A fresh capture for each value keeps the log line of an earlier misfit from satisfying
        // the check for this one.
        LogCapture log;
        EXPECT_EQ(castToType<int>(misfit), std::nullopt);
        EXPECT_TRUE(log.contains(QStringLiteral("[cast]")));
    }
    EXPECT_EQ(castToType<double>(QJsonValue(QStringLiteral("1.5"))), std::nullopt);
    EXPECT_EQ(castToType<QJsonObject>(QJsonValue(QJsonArray{})), std::nullopt);
}

TEST(GetJsonField, PathsMatchOneOrSeveralValues) {
    const QJsonValue reply = QJsonDocument::fromJson(R"({
        "access_token": "abc",
        "transactions": [{"id": 1, "amount": 5}, {"id": 2, "amount": 7, "tags": {"id": 9}}],
        "meta": {"page": {"size": 2}},
        "empty": []
    })").object();
    EXPECT_EQ(getJsonField(reply, "$.access_token"), QJsonValue("abc"));
    // The third argument asks for a list even when a single value matches, so the caller can loop
    // over the result without looking at its type.
    EXPECT_EQ(getJsonField(reply, "$.access_token", true), QJsonValue(QJsonArray{"abc"}));
    EXPECT_EQ(getJsonField(reply, "$.meta.page.size"), QJsonValue(2));
    EXPECT_EQ(getJsonField(reply, "$['meta'][\"page\"].size"), QJsonValue(2));
    EXPECT_EQ(getJsonField(reply, "$.transactions[1].amount"), QJsonValue(7));
    EXPECT_EQ(getJsonField(reply, "$.transactions[-1].id"), QJsonValue(2));
    EXPECT_EQ(getJsonField(reply, "$.transactions[*].amount"), QJsonValue(QJsonArray{5, 7}));
    // The search goes to any depth: the 9 comes from the tags object inside the second
    // transaction.
    EXPECT_EQ(getJsonField(reply, "$..id"), QJsonValue(QJsonArray{1, 2, 9}));
    // A match that is already a list is not wrapped once more, or the size would be 1.
    EXPECT_EQ(getJsonField(reply, "$.transactions", true)->toArray().size(), 2);
    // An empty list is a value that was found, unlike the missing key, the index past the end and
    // the step into a string below, which give nullopt.
    EXPECT_EQ(getJsonField(reply, "$.empty"), QJsonValue(QJsonArray{}));
    EXPECT_EQ(getJsonField(reply, "$"), reply);
    EXPECT_EQ(getJsonField(reply, "$.missing"), std::nullopt);
    EXPECT_EQ(getJsonField(reply, "$.transactions[5]"), std::nullopt);
    EXPECT_EQ(getJsonField(reply, "$.access_token.deeper"), std::nullopt);
    for (const char* bad : {"", "transactions", "$.", "$[", "$[abc]", "$.a b"}) {
        LogCapture log;
        EXPECT_EQ(getJsonField(reply, QString::fromLatin1(bad)), std::nullopt) << bad;
        EXPECT_TRUE(log.contains(QStringLiteral("[json]"))) << bad;
    }
}

TEST(ScreenHelpers, StateChangesAndMeasuringOnlyWhatExists) {
    auto* state = new QObject;
    // QPointer turns null when its object is deleted, so the second safeSetState() must skip its
    // callback and changes stays at 1.
    const QPointer<QObject> guard(state);
    int changes = 0;
    safeSetState(guard, [&] { ++changes; });
    delete state;
    safeSetState(guard, [&] { ++changes; });
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(getWidgetBoundingBox(nullptr), std::nullopt);
    QQuickItem loose;
    loose.setSize({10, 10});
    // The item has a size but belongs to no window, so it has no place on the screen.
    EXPECT_EQ(getWidgetBoundingBox(&loose), std::nullopt);

    QQuickWindow window;
    // Away from the screen's origin, window and screen coordinates differ, so a box left at the
    // button's own (20, 30) would fail the check against mapToGlobal().
    window.setGeometry(100, 50, 300, 200);
    QQuickItem button(window.contentItem());
    button.setPosition({20, 30});
    EXPECT_EQ(getWidgetBoundingBox(&button), std::nullopt);  // not laid out yet
    button.setSize({40, 16});
    const std::optional<QRectF> box = getWidgetBoundingBox(&button);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), QSizeF(40, 16));
    EXPECT_EQ(box->topLeft(), window.mapToGlobal(QPoint(20, 30)).toPointF());

    EXPECT_THROW(
        {
            try {
                launchURL(QStringLiteral("no address"));
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Could not launch no address: "));
                // EXPECT_THROW sees only the type of the exception, so the message is checked
                // inside and the exception is passed on to it.
                throw;
            }
        },
        std::runtime_error);
}
