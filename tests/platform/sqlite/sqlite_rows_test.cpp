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
