#pragma once

#include <QJsonArray>

#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/dialog_request.h"
#include "pinned_day_fixture.h"

// Savings goals on a real dovra-backend with the transactions in the local database,
// on a pinned day (Wednesday 12 March 2025): helpers to make goals and deposits (a
// deposit may come out of the wallet, with its wallet-side leg) and to read what the
// backend and the local copy hold.
class SavingsPageTest : public PinnedDayPageTest {
protected:
    QJsonObject newGoal(const QString& title, const QString& type, double target, const QString& recurrence = {},
                        const QString& achieveDate = QStringLiteral("2025-06-30T00:00:00"),
                        const QDateTime& createdAt = {}) {
        QJsonObject row{{"title", title}, {"type", type}, {"achieve_amount", target}, {"user_id", userId},
                        {"currency_code", "USD"}, {"currency_symbol", "$"}};
        if (type == u"one-off") row.insert("achieve_date", achieveDate);
        if (createdAt.isValid()) row.insert("created_at", createdAt.toUTC().toString(Qt::ISODateWithMs));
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
        return runTask(repos().input().insertConfirmed(row)).id();
    }
    int localCount(const QString& where) {
        return int(runTask(db().getOptional("SELECT count(*) AS n FROM input WHERE " + where))->value("n").toInteger());
    }
    static QString idText(const QJsonObject& row) { return QString::number(row.value("id").toInteger()); }
    static QVariantMap rowMap(const QJsonObject& row) { return row.toVariantMap(); }

    // Screenshots under savings/ in English and a second language (Spanish unless named).
    void screenshotsInTwoLanguages(const QString& name, const std::function<void()>& show,
                                   const QString& second = QStringLiteral("es")) {
        PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("savings"), name, show, second);
    }
    // A detail page opened on a goal that is gone tells so, and the list is shown again.
    void expectGoneGoalToldAndLeft() {
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        DialogRequest* notice = AppPresenter::instance().currentDialog();
        EXPECT_EQ(notice->title(), "Savings goal not found");
        notice->dismiss();
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "Savings"; }));
    }
};
