/*
 * Runs one backend twice on the same database file. The first run makes a user and a wallet, then,
 * with the process stopped, the chat table is swapped for one without client_key, and the second
 * run has to bring it up to date. The token and the wallet id of the first run are used again in
 * the second, so the account must outlive the restart.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "sqlite_file.h"

// A database made before chat rows had their key: on start the backend adds the column,
// the old rows stay readable, and the key refuses a repeat as on a new database.
TEST(BackendSchemaUpgradeTest, ChatRowsOfAnOlderDatabaseGainTheirKeyAndRepeatsAreRefused) {
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    BackendProcess backend;
    ASSERT_TRUE(backend.start());
    const TestUser user = BackendHttp(backend).signUp("older@example.com");
    const qint64 wallet =
        BackendHttp(backend).insert("wallet", {{"name", "W"}, {"user_id", user.id}}, user).value("id").toInteger();
    // The file is rewritten below, so the server must have let go of it first.
    backend.stop();

    const QString table =
        runSqlOnFile(backend.databasePath(), {"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'chat_history'"});
    QString older = table;
    // Cuts the comma, the quoted name and all up to the next comma or bracket, so that a,
    // "client_key" TEXT) becomes a).
    older.remove(QRegularExpression(QStringLiteral(R"(,\s*"client_key"[^,)]*)")));
    // Without a match the table would keep its column, and the restart would have nothing to
    // upgrade.
    ASSERT_NE(older, table) << table.toStdString();
    runSqlOnFile(backend.databasePath(),
           {"DROP TABLE chat_history", older,
            QStringLiteral("INSERT INTO chat_history(user_id, wallet_id, role, message, created_at) "
                           "VALUES ('%1', %2, 'user', 'from before', '2025-01-01T00:00:00.000Z')")
                .arg(user.id)
                .arg(wallet)});

    ASSERT_TRUE(backend.start()) << backend.output().toStdString();
    BackendHttp http(backend);
    const QJsonArray before = http.get("/rest/v1/chat_history?select=message,client_key", user.token).array();
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before[0].toObject().value("message").toString(), "from before");
    EXPECT_TRUE(before[0].toObject().value("client_key").isNull());

    const QJsonObject keyed{{"wallet_id", wallet},
                            {"user_id", user.id},
                            {"role", "user"},
                            {"message", "keyed"},
                            {"client_key", "1f0e4c8a-9b1d-4c3e-8a7f-2b6d5e4c3a21"}};
    EXPECT_EQ(http.post("/rest/v1/chat_history", keyed, user.token).status, 201);
    const HttpResult repeat = http.post("/rest/v1/chat_history", keyed, user.token);
    EXPECT_EQ(repeat.status, 409);
    // PostgreSQL's code for a unique violation.
    EXPECT_EQ(repeat.object().value("code").toString(), "23505");
    // The old row and one keyed row: the refused repeat stored nothing.
    EXPECT_EQ(http.get("/rest/v1/chat_history?select=id", user.token).array().size(), 2);
}
