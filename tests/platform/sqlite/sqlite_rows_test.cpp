#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/sqlite/sqlite_connection.h"

// Rows come back as objects keyed by column name. The keys are worked out once per
// statement, so each row must still carry only its own values.
TEST(SqliteRows, EachRowHasItsOwnValuesUnderEveryColumnName) {
    QTemporaryDir dir;
    SqliteConnection db(dir.filePath(QStringLiteral("rows.db")));
    db.exec(QStringLiteral("CREATE TABLE t (z TEXT, a INTEGER, m REAL, b BLOB)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES ('日本 \"x\"', 1, 2.5, x'00ff'), (NULL, NULL, NULL, NULL), ('', 3, NULL, NULL)"));

    // Columns out of key order, and one name twice: the later column's value counts.
    const QList<QJsonObject> rows =
        db.query(QStringLiteral("SELECT z, a, m, b, a * 10 AS z FROM t ORDER BY rowid"));
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject expected[] = {
        {{"z", 10}, {"a", 1}, {"m", 2.5}, {"b", "AP8="}},
        {{"z", QJsonValue::Null}, {"a", QJsonValue::Null}, {"m", QJsonValue::Null}, {"b", QJsonValue::Null}},
        {{"z", 30}, {"a", 3}, {"m", QJsonValue::Null}, {"b", QJsonValue::Null}},
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;

    const QList<QJsonObject> texts = db.query(QStringLiteral("SELECT z FROM t ORDER BY rowid"));
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].value("z").toString(), QStringLiteral("日本 \"x\""));
    EXPECT_TRUE(texts[1].value("z").isNull());
    EXPECT_EQ(texts[2].value("z").toString(), QString());
    EXPECT_TRUE(texts[2].value("z").isString());
}

// The typed read holds what the JSON read gives, whatever the kinds, nulls and names;
// its JSON view is that read's object.
TEST(SqliteRows, TypedRowsHoldWhatTheJsonReadGives) {
    QTemporaryDir dir;
    SqliteConnection db(dir.filePath(QStringLiteral("rows.db")));
    db.exec(QStringLiteral("CREATE TABLE t (z TEXT, a INTEGER, m REAL, b BLOB)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES ('日本 \"x\"', 1, 2.5, x'00ff'), (NULL, NULL, NULL, NULL), "
                              "('', 9007199254740993, -0.1, NULL), ('', 3, NULL, NULL)"));
    const QString sql = QStringLiteral("SELECT z, a, m, b, a * 10 AS z, z AS text FROM t ORDER BY rowid");

    const TypedRows typed = db.queryTyped(sql);
    EXPECT_EQ(typed.toJson(), db.query(sql));
    ASSERT_EQ(typed.size(), 4);
    EXPECT_EQ(typed.columnIndex(QStringLiteral("z")), 4) << "a name that comes twice names the later column";
    EXPECT_EQ(typed.columnIndex(QStringLiteral("nothing")), -1);
    const TypedRow first = typed.at(0);
    EXPECT_EQ(first.value(first.columnIndex(QStringLiteral("text"))), SqlValue(QStringLiteral("日本 \"x\"")));
    EXPECT_EQ(first.value(1), SqlValue(qint64(1)));
    EXPECT_EQ(first.value(2), SqlValue(2.5));
    EXPECT_EQ(first.value(3), SqlValue(QStringLiteral("AP8=")));
    EXPECT_EQ(typed.at(1).value(0), SqlValue()) << "null";
    EXPECT_EQ(typed.at(2).value(1), SqlValue(qint64(9007199254740993LL))) << "whole numbers keep every digit";
    EXPECT_EQ(first.find(QStringLiteral("nothing")), nullptr);

    // A text that repeats the row before it is that row's string; another text is its own.
    const int text = typed.columnIndex(QStringLiteral("text"));
    const QString& third = std::get<QString>(typed.at(2).value(text));
    const QString& fourth = std::get<QString>(typed.at(3).value(text));
    EXPECT_EQ(third.constData(), fourth.constData());
    EXPECT_TRUE(third.isEmpty());
}

// Truth columns read their 1 and 0 as true and false; other columns keep their numbers.
TEST(SqliteRows, MarkedTruthColumnsReadAsTruthValues) {
    QTemporaryDir dir;
    SqliteConnection db(dir.filePath(QStringLiteral("rows.db")));
    db.exec(QStringLiteral("CREATE TABLE t (flag INTEGER, n INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, 1), (0, 0), (NULL, 2), (2, 3)"));
    TypedRows rows = db.queryTyped(QStringLiteral("SELECT flag, n FROM t ORDER BY rowid"));
    rows.markTruthColumns({QStringLiteral("flag"), QStringLiteral("missing")});
    const QList<QJsonObject> expected{{{"flag", true}, {"n", 1}},
                                      {{"flag", false}, {"n", 0}},
                                      {{"flag", QJsonValue::Null}, {"n", 2}},
                                      {{"flag", false}, {"n", 3}}};
    EXPECT_EQ(rows.toJson(), expected);
}

// Rows made from the backend's objects: every key of any of them a column, a key a row
// lacks null in it, lists and maps kept as they came.
TEST(SqliteRows, TypedRowsFromObjectsKeepEveryValue) {
    const QList<QJsonObject> objects{{{"a", 1}, {"b", "x"}, {"list", QJsonArray{1, "y"}}},
                                     {{"b", QJsonValue::Null}, {"c", 2.5}, {"map", QJsonObject{{"k", true}}}},
                                     {{"a", 6.0}, {"c", false}}};
    const TypedRows rows = TypedRows::fromJson(objects);
    ASSERT_EQ(rows.size(), 3);
    const QList<QJsonObject> expected{
        {{"a", 1}, {"b", "x"}, {"list", QJsonArray{1, "y"}}, {"c", QJsonValue::Null}, {"map", QJsonValue::Null}},
        {{"a", QJsonValue::Null}, {"b", QJsonValue::Null}, {"list", QJsonValue::Null}, {"c", 2.5},
         {"map", QJsonObject{{"k", true}}}},
        {{"a", 6}, {"b", QJsonValue::Null}, {"list", QJsonValue::Null}, {"c", false}, {"map", QJsonValue::Null}}};
    EXPECT_EQ(rows.toJson(), expected);
    EXPECT_EQ(rows.at(2).value(rows.columnIndex(QStringLiteral("a"))), SqlValue(qint64(6))) << "a whole real is whole";
}
