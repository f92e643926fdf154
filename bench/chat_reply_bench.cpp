// The chat page from the parser's reply to the entries it names written and shown: a
// reply with two transactions ("coffee 4.50 and lunch 12") carried out against a local
// dovra-backend, until both rows are stored, linked to the chat and shown as cards.
// Its floor (ChatReply_Floor) is the backend work no page code can save: the two input
// inserts, the update of the exchange's assistant row and the insert of the second
// card's row, sent one after another as the reply needs them.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_state.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/chat_history.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "backend/supabase/database/tables/wallet.h"
#include "backend_process.h"
#include "demo_sign_in.h"
#include "event_loop.h"
#include "platform/backend_client/backend_client.h"

namespace {

// The backend, the signed-in client and the ids that both benchmarks use. `client` is declared
// after `backend`, so it is destroyed while the process object still exists.
struct Setup {
    BackendProcess backend;
    std::unique_ptr<BackendClient> client;
    QTemporaryDir dir;
    QString userId;
    qint64 walletId = 0, food = 0, coffee = 0, lunch = 0;

    Setup() {
        if (!backend.start({"--seed", "demo"})) throw std::runtime_error("backend did not start");
        DemoSignIn demo = signInDemoUser(backend, dir.path(), "dovra-bench");
        client = std::move(demo.client);
        userId = demo.userId;
        // Takes the first wallet of an unfiltered query, so the seeded data must hold at least
        // one.
        walletId = runTask(WalletTable().queryRows([](PostgrestQuery q) { return q; })).first().id();
        CurrentWalletStruct current;
        current.id = walletId;
        current.name = QStringLiteral("Main wallet");
        FFAppState::instance().setCurrentWallet(current);
        // Must run before insertSub, which stores `food` as the parent of the new subcategories.
        // `food` stays 0 if no category has this title.
        for (const CategoryRow& c : runTask(CategoryTable().queryRows([](PostgrestQuery q) { return q; })))
            if (c.title() == u"Food") food = c.id();
        coffee = insertSub("Coffee");
        lunch = insertSub("Lunch");
        // The app state gets the same id and title that the reply names, so the page and the reply
        // speak of one category.
        CategoryDataStruct foodRecord;
        foodRecord.id = food;
        foodRecord.title = QStringLiteral("Food");
        foodRecord.type = QStringLiteral("Expense");
        FFAppState::instance().setCategoryListExpense({foodRecord});
    }
    qint64 insertSub(const char* title) {
        return runTask(SubcategoryTable().insert(QJsonObject{
                           {"title", title}, {"category_id", food}, {"user_id", userId}, {"wallet_id", walletId}}))
            .id();
    }
    // Shaped like one entry of the parser's answer, with ids of rows that exist in the backend and
    // today's date.
    QJsonObject transaction(const char* item, double amount, qint64 sub) const {
        return {{"item", item}, {"amount", amount}, {"type", "Expense"}, {"date", QDate::currentDate().toString(Qt::ISODate)},
                {"category_title", "Food"}, {"category_id", food}, {"subcategory_id", sub}};
    }
    QJsonObject reply() const {
        return {{"intent", "add_transaction"},
                {"message", "Got it, I've noted 2 transactions."},
                {"transactions", QJsonArray{transaction("Coffee", 4.5, coffee), transaction("Lunch", 12, lunch)}}};
    }
    // Stores an assistant row with no transaction yet and gives its id. The first card takes over
    // this row; the second needs a row of its own.
    qint64 placeholder() const {
        return runTask(ChatHistoryTable().insert(
                           QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "assistant"}}))
            .id();
    }
};

// Built on first use, which is inside a benchmark and so after main has created the application
// object.
Setup& setup() {
    static Setup s;
    return s;
}

void ChatReply_TwoEntriesWrittenAndShown(benchmark::State& state) {
    Setup& s = setup();
    AddTransactionChatModeWidgetState page;
    // Page and exchange are made once and kept for the whole loop, so the timing covers carrying
    // out a reply and not building a page.
    ChatExchange* exchange = page.sender()->newExchange();
    const auto reply = TransactionDataMultipleApiResponseStruct::maybeFromMap(s.reply());
    for (auto _ : state) {
        state.PauseTiming();
        // Written outside the timed part because the row belongs to the state before the reply
        // arrives. Nothing is deleted between iterations, so the tables grow as the benchmarks
        // run.
        const qint64 assistant = s.placeholder();
        state.ResumeTiming();
        // Filled anew in each iteration because carryOut takes it by move.
        ChatExchange::Save save;
        save.reply = *reply;
        save.message = QStringLiteral("coffee 4.50 and lunch 12");
        save.assistantRowId = assistant;
        const auto outcome = runTaskSleeping(page.sender()->entries()->carryOut(*exchange, std::move(save)));
        // The null check comes first, as the other tests read through `outcome`. The page must
        // show at least two rows, not exactly two, because it is kept across iterations.
        if (!outcome || outcome->added.size() != 2 || page.localChatRows().size() < 2) state.SkipWithError("not saved");
    }
}
BENCHMARK(ChatReply_TwoEntriesWrittenAndShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(2.0);

// Built outside the coroutine: braced JSON objects inside one come out empty on g++ 12.
QJsonObject floorRow(const Setup& s, const char* item) {
    // A fresh uuid on each call keeps the two inserts, and those of later iterations, distinct.
    return {{"item", item}, {"amount", 4.5}, {"type", "Expense"}, {"date", QDate::currentDate().toString(Qt::ISODate)},
            {"user_id", s.userId}, {"wallet_id", s.walletId}, {"category_id", s.food},
            {"client_uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)}};
}
// The second card's row is inserted with its transaction already set, so it needs no update
// afterwards.
QJsonObject cardRow(const Setup& s, qint64 transactionId) {
    return {{"wallet_id", s.walletId}, {"user_id", s.userId}, {"role", "assistant"}, {"transaction_id", transactionId},
            {"is_transaction", true}};
}
QJsonObject link(qint64 transactionId) { return {{"transaction_id", transactionId}, {"is_transaction", true}}; }

// Each step waits for the one before because a chat row needs the id its input row was given. With
// assistant row 40 and inputs 501 and 502, row 40 is updated to point at 501 and a new row is
// inserted pointing at 502. `s` is held by reference across the waits, which works because setup()
// returns a static.
QCoro::Task<bool> floorWork(Setup& s, qint64 assistant) {
    const InputRow first = co_await InputTable().insert(floorRow(s, "Coffee"));
    ChatHistoryTable::ApplyQuery byId = [assistant](PostgrestQuery q) { return q.eq("id", assistant); };
    co_await ChatHistoryTable().update(link(first.id()), std::move(byId));
    const InputRow second = co_await InputTable().insert(floorRow(s, "Lunch"));
    co_await ChatHistoryTable().insert(cardRow(s, second.id()));
    co_return true;
}

void ChatReply_Floor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 assistant = s.placeholder();
        state.ResumeTiming();
        // Uses the same runner as the page's benchmark, so that both figures include the same cost
        // of waiting.
        runTaskSleeping(floorWork(s, assistant));
    }
}
BENCHMARK(ChatReply_Floor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is built, since Qt picks its platform plugin
    // there. It lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Comes before the benchmark library's own parsing, so Qt removes the arguments it recognises
    // first.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
