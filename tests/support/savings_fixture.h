#pragma once

#include <QJsonArray>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "list_page_fixture.h"

// Savings goals on a real dovra-backend with the transactions in the local database,
// on a pinned day (Wednesday 12 March 2025): helpers to make goals and deposits (a
// deposit may come out of the wallet, with its wallet-side leg) and to read what the
// backend and the local copy hold.
class SavingsPageTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped()) return;
        Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 3, 12), QTime(12, 0))));
        runTask(FFLocalizations::initialize());
    }
    void TearDown() override {
        Clock::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
        ListPageTest::TearDown();
    }

    QJsonObject newGoal(const QString& title, const QString& type, double target, const QString& recurrence = {},
                        const QString& achieveDate = QStringLiteral("2025-06-30T00:00:00")) {
        QJsonObject row{{"title", title}, {"type", type}, {"achieve_amount", target}, {"user_id", userId},
                        {"currency_code", "USD"}, {"currency_symbol", "$"}};
        if (type == u"one-off") row.insert("achieve_date", achieveDate);
        if (!recurrence.isEmpty()) row.insert("recurrence", recurrence);
        const qint64 id = http->insert("savings", row, user()).value("id").toInteger();
        return backendRows("savings_with_total?id=eq." + QString::number(id)).first().toObject();
    }
    // A deposit into the goal; out of the wallet adds the wallet-side leg.
    QList<qint64> deposit(qint64 goalId, double amount, const QString& date, bool outOfWallet = false) {
        QList<qint64> ids{insertInput({{"item", "Deposit"}, {"amount", amount}, {"date", date}, {"type", "Savings"},
                                       {"savings_id", goalId}, {"user_id", userId}})};
        if (outOfWallet) {
            ids << insertInput({{"item", "Deposit"}, {"amount", -amount}, {"date", date}, {"type", "Savings"},
                                {"linking_savings_id", goalId}, {"wallet_id", wallet}, {"user_id", userId}});
        }
        return ids;
    }
    qint64 insertInput(const QJsonObject& row) {
        return runTask(repos().input().insert(row, WriteMode::BackendFirstThenLocalCopy, "manual")).id();
    }

    int localCount(const QString& where) {
        return int(runTask(db().getOptional("SELECT count(*) AS n FROM input WHERE " + where))->value("n").toInteger());
    }
    static QString idText(const QJsonObject& row) { return QString::number(row.value("id").toInteger()); }
    static QVariantMap rowMap(const QJsonObject& row) { return row.toVariantMap(); }

    // English and Spanish screenshots of what is shown, the Spanish ones dark.
    void screenshotsInTwoLanguages(const QString& name, const std::function<void()>& show) {
        screenshotsInLanguages(QStringLiteral("savings"), name, QStringLiteral("es"), show);
    }
};
