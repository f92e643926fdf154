/*
 * Gives the demo user open and finished money goals: a savings goal, an open and a cleared debt,
 * two loans and a savings challenge. The only entries written are the two repayments of the
 * cleared debt. Where rows are linked, the parent goes in first and its id is kept: the debt
 * before its repayments, and the challenge and its savings goal before the membership that joins
 * them.
 */
#include "functions/demo_transfer_seed.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>

#include "auth/crypto.h"
#include "core/column_values.h"
#include "functions/demo_seed.h"

namespace DemoSeed {

void addDemoTransferData(SqliteConnection& conn, const SchemaCatalog& catalog, const QString& userId,
                         qint64 mainWalletId) {
    // One timestamp serves as created_at for all the rows, including those whose own dates lie in
    // the past.
    const QString now = ColumnValues::nowTimestampTz();
    const QString usd = QStringLiteral("USD");
    // No deposit is added here, so this goal stands at the very start.
    insert(conn, catalog, "savings",
           QJsonObject{{"title", "Emergency fund"}, {"type", "one-off"}, {"user_id", userId}, {"achieve_amount", 1000.0},
                       {"currency_code", usd}, {"currency_symbol", "$"}, {"completed", false}, {"created_at", now}});
    insert(conn, catalog, "debt",
           QJsonObject{{"title", "Credit card debt"}, {"user_id", userId}, {"achieve_amount", 800.0},
                       {"currency_code", usd}, {"currency_symbol", "$"}, {"completed", false}, {"created_at", now}});
    // A debt paid off by two repayments (none out of a wallet, so no wallet's figures
    // change), so the lists show a cleared debt beside the open one.
    const qint64 clearedDebt = idOf(
        conn, "debt",
        insert(conn, catalog, "debt",
               QJsonObject{{"title", "Phone instalments"}, {"user_id", userId}, {"achieve_amount", 300.0},
                           {"achieve_date", QDate::currentDate().addDays(20).toString(Qt::ISODate) + "T00:00:00"},
                           {"currency_code", usd}, {"currency_symbol", "$"}, {"completed", true},
                           {"completed_at", QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::ISODateWithMs)},
                           {"created_at", now}}));
    // Two repayments of 150 make up the 300 owed, and the later one falls two days ago, matching
    // the debt's completed_at.
    for (int daysAgo : {10, 2}) {
        insert(conn, catalog, "input",
               QJsonObject{{"item", "Phone instalment"}, {"amount", 150.0},
                           {"date", QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate) + "T09:00:00"},
                           {"type", "Debt"}, {"debt_id", clearedDebt}, {"user_id", userId},
                           {"client_uuid", Crypto::newUuid()}, {"created_at", now}, {"version", 1}});
    }
    struct Loan { const char* title; const char* direction; const char* counterparty; double principal; };
    // One loan in each direction, both begun 30 days ago and still open. They name the main
    // wallet, but no entry is written for the money lent or borrowed.
    for (const Loan& loan : {Loan{"Lent to Sam", "lent", "Sam", 200}, Loan{"Borrowed from Alex", "borrowed", "Alex", 150}}) {
        insert(conn, catalog, "loan",
               QJsonObject{{"title", loan.title}, {"direction", loan.direction}, {"counterparty_name", loan.counterparty},
                           {"principal_amount", loan.principal}, {"user_id", userId}, {"wallet_id", mainWalletId},
                           {"currency_code", usd}, {"currency_symbol", "$"},
                           {"start_date", QDate::currentDate().addDays(-30).toString(Qt::ISODate) + "T00:00:00"},
                           {"completed", false}, {"created_at", now}});
    }

    // This id is made up front and written with the row, so it needs no lookup; idOf could not
    // return it, as it reads integer ids only.
    const QString challengeId = Crypto::newUuid();
    const QString end = QDate::currentDate().addDays(90).toString(Qt::ISODate) + "T00:00:00";
    // The 90 days match the three months in the title. The deadline is stored on the challenge
    // alone; the savings goal below has none.
    insert(conn, catalog, "challenge",
           QJsonObject{{"id", challengeId}, {"title", "Save 500 in 3 months"}, {"type", "amount"}, {"user_id", userId},
                       {"achieve_amount", 500.0}, {"achieve_date", end}, {"currency_code", usd},
                       {"currency_symbol", "$"}, {"created_at", now}});
    // The challenge's savings goal repeats its title and target of 500, and its type "challenge"
    // sets it apart from the one-off and recurring goals. A change to the title or target has to
    // be made in both rows.
    const qint64 savingsId = idOf(
        conn, "savings",
        insert(conn, catalog, "savings",
               QJsonObject{{"title", "Save 500 in 3 months"}, {"type", "challenge"}, {"user_id", userId},
                           {"achieve_amount", 500.0}, {"currency_code", usd}, {"currency_symbol", "$"},
                           {"completed", false}, {"created_at", now}}));
    // The membership is the row that links the user, the challenge and the savings goal, so it
    // comes last, when both ids are known.
    insert(conn, catalog, "challenge_members",
           QJsonObject{{"challenge_id", challengeId},
                       {"savings_id", savingsId},
                       {"user_id", userId}, {"created_at", now}});
}

}  // namespace DemoSeed
