#pragma once

#include <QJsonArray>

#include "kivo/presenter/dialog_request.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "savings_fixture.h"

// Loans on a real dovra-backend with the transactions in the local database, on the
// savings pages' pinned day: helpers to make loans (with their principal movement
// through a wallet), repayments, to read a loan as loan_with_total has it, to answer
// the presenter's dialogs, and screenshots in English and Japanese (dark).
class LoanPageTest : public SavingsPageTest {
protected:
    // A loan of the signed-in user; through a wallet it gets its principal movement.
    QJsonObject newLoan(const QString& direction, double principal, std::optional<qint64> walletId = std::nullopt,
                        const QString& counterparty = QStringLiteral("Sam"), const QString& title = QString()) {
        QJsonObject loan{{"direction", direction}, {"principal_amount", principal}, {"counterparty_name", counterparty},
                         {"currency_code", "USD"}, {"currency_symbol", "$"},
                         {"start_date", "2025-03-01T09:00:00"}};
        if (!title.isEmpty()) loan.insert("title", title);
        std::optional<QJsonObject> movement;
        if (walletId) {
            loan.insert("wallet_id", *walletId);
            movement = loanPrincipalMovement({direction, counterparty, principal, "2025-03-01T09:00:00", *walletId, 0});
        }
        const LoanRow stored = runTask(repos().goals().createLoan(loan, movement));
        return loanRow(stored.id());
    }
    QJsonObject loanRow(qint64 id) {
        const QJsonArray rows = backendRows("loan_with_total?id=eq." + QString::number(id));
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
    // A repayment of the loan, back into (lent) or out of (borrowed) the wallet when given.
    qint64 repay(const QJsonObject& loan, double amount, const QString& date = QStringLiteral("2025-03-05T10:00:00"),
                 std::optional<qint64> walletId = std::nullopt) {
        QJsonObject row = loanRepaymentRow({"Back", {}, amount, date, loan.value("direction").toString(),
                                            loan.value("id").toInteger(), walletId});
        row.insert("user_id", userId);
        return insertInput(row);
    }
    QJsonObject inputRow(qint64 id) {
        const QJsonArray rows = backendRows("input?id=eq." + QString::number(id));
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
    QVariantMap walletMap(qint64 id, const QString& name, const QString& code) {
        return {{"id", id}, {"name", name}, {"currency_code", code}};
    }
    DialogRequest* waitForDialog() {
        if (!waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; })) return nullptr;
        return AppPresenter::instance().currentDialog();
    }
    // Runs the task while the dialog it opens is answered; what the task gave.
    template <typename Answer>
    bool runAnswering(QCoro::Task<bool> task, Answer answer) {
        std::optional<bool> result;
        auto run = [&]() -> QCoro::Task<void> { result = co_await std::move(task); };
        auto running = run();
        DialogRequest* dialog = waitForDialog();
        EXPECT_TRUE(dialog);
        if (dialog) answer(dialog);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }
    // The page's state after the route stack under it was pushed.
    template <typename State>
    State* openOver(const QStringList& routesUnder, const QString& url, const QVariantMap& properties) {
        for (const QString& route : routesUnder) router->pushNamed(route);
        State* s = openPage<State>(url, properties);
        page->settle();
        return s;
    }
    // English and Japanese screenshots of what is shown, the Japanese ones dark.
    void screenshotsEnglishJapanese(const QString& name, const std::function<void()>& show) {
        for (const char* language : {"en", "ja"}) {
            const bool dark = QByteArray(language) == "ja";
            LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            show();
            screenshot("loans/" + name + "_" + language + (dark ? "_dark" : "") + ".png");
        }
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
    }
};
