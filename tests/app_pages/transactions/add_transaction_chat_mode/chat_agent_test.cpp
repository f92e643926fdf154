/*
 * Runs the chat page's analysis agent against a test backend and checks what its bubble shows,
 * what is stored and what is logged. Most tests first get the whole answer from an undisturbed
 * run, then ask the same question with pacing or a fault and compare against it. Redraws are
 * recorded from the page's agentChanged signal, while the stored text is read back from the chat
 * history. Pacing and faults must be requested after the reference run and before the run they are
 * meant for.
 */
#include <QDate>

#include "chat_page_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "l10n/chat_intent_strings.h"
#include "log_capture.h"

namespace {

// What the row holds when a run ends without any answer text.
const QString kSorry = QStringLiteral("Sorry, there was an error. Please try again.");

// Each reading of the time is 10 ms after the last: pieces handled one after the other
// arrive 10 ms apart by this clock, however fast the machine reads them.
class TickingClock : public Clock {
public:
    // Reads the time without moving it; only nowMsSinceEpoch() steps the clock on.
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(ms_); }
    qint64 nowMsSinceEpoch() const override { return ms_ += 10; }
    // Lets a test note the time of a redraw without adding a step, which would widen the gaps
    // being measured.
    qint64 peek() const { return ms_; }

private:
    // Mutable because the readings are const in the Clock interface, yet each must move the time.
    mutable qint64 ms_ = QDateTime::currentMSecsSinceEpoch();
};

// What the bubble of one row showed at each redraw.
struct Redraw {
    // Stays 0 when the run is recorded without a clock.
    qint64 atMs = 0;
    QString status;
    QString text;
};

}  // namespace

// The analysis agent streaming into the chat page against dovra-backend, its events
// paced on request.
class ChatAgentTest : public ChatPageTest {
protected:
    // The ticking clock belongs to one test; it is removed here, and a test's raw pointer to it is
    // no longer valid afterwards.
    void TearDown() override {
        Clock::install(nullptr);
        ChatPageTest::TearDown();
    }

    // The next agent call's stream is cut after some bytes, or the call answers with a status.
    void agentFault(QJsonObject fault) {
        // The fault is taken by value because the path and a count of one are added to it, so
        // later calls are answered normally. Any 2xx status counts as accepted, as 204 / 100 is 2.
        // A failed assertion leaves only this helper, not the calling test.
        BackendHttp http(backend);
        fault.insert("path", "/functions/v1/dovra-agent");
        fault.insert("times", 1);
        ASSERT_EQ(http.admin("POST", QStringLiteral("/admin/v1/faults"), fault, kAdminToken).status / 100, 2);
    }
    // An exchange's empty assistant row, as a send leaves it for the answer.
    qint64 placeholder() {
        // The row has no message on purpose. The page's rows are refreshed afterwards so that the
        // page knows it before a run writes into it.
        const qint64 id = runTask(ChatHistoryTable().insert(QJsonObject{
                                      {"wallet_id", walletId}, {"user_id", userId}, {"role", "assistant"}}))
                              .id();
        refreshChatRows();
        return id;
    }
    QString storedMessage(qint64 id) {
        for (const ChatHistoryRow& row : chatHistory())
            if (row.id() == id) return row.data().value("message").toString();
        // A text no answer would have, so a missing row is not mistaken for an empty message.
        return QStringLiteral("<no row>");
    }
    // Runs one analysis into the row and records the redraws of that row's bubble.
    QList<Redraw> analyse(std::optional<qint64> rowId, const QString& question, const TickingClock* clock = nullptr) {
        QList<Redraw> redraws;
        // Declared after the list it fills, so it is destroyed first and the connection ends
        // before the list goes away.
        QObject context;
        QObject::connect(page.get(), &AddTransactionChatModeWidgetState::agentChanged, &context, [&] {
            redraws.append({clock ? clock->peek() : 0, page->agentStatus(), page->agentBuffer()});
        });
        // Returns when the run is over, so the list is complete; 30 seconds is the limit for a run
        // that hangs.
        runTask(page->sender()->analyse(rowId, question), 30000);
        return redraws;
    }
    // The full answer to a question, streamed without pacing.
    QString plainAnswer(const QString& question) {
        const qint64 row = placeholder();
        analyse(row, question);
        return storedMessage(row);
    }
};

TEST_F(ChatAgentTest, AQuestionShowsTheStatusesThenTheGrowingAnswerRedrawnAtMostEvery80ms) {
    openPage();
    // Taken before the clock and the pacing are installed, so it serves as the undisturbed answer.
    const QString full = plainAnswer("How much did I spend this month?");
    ASSERT_TRUE(full.startsWith("You spent")) << full.toStdString();
    const int pieces = int(full.split(' ', Qt::SkipEmptyParts).size());

    // Clock::install takes ownership; the raw pointer is kept only to peek at the time.
    auto* clock = new TickingClock;
    Clock::install(std::unique_ptr<Clock>(clock));
    paceAgent({{"gap_ms", 5}});
    // Through the typed send: the parser says it is a question for the agent.
    LogCapture log;
    page->setMessageText("How much did I spend this month?");
    QList<Redraw> redraws;
    // Ends the connection when the test body ends, before TearDown removes the clock that the
    // lambda reads.
    QObject context;
    QObject::connect(page.get(), &AddTransactionChatModeWidgetState::agentChanged, &context,
                     [&] { redraws.append({clock->peek(), page->agentStatus(), page->agentBuffer()}); });
    runTask(page->sendTypedMessage(), 40000);

    QStringList statuses;
    // Repeats of a status are folded and empty ones skipped, so Thinking, Thinking, Analysing
    // counts as two statuses.
    for (const Redraw& r : redraws)
        if (!r.status.isEmpty() && (statuses.isEmpty() || statuses.last() != r.status)) statuses << r.status;
    EXPECT_EQ(statuses, (QStringList{"Thinking…", "Analysing your data…"}));
    // Growing text, each redraw at least 80 ms after the one before; the last is whole.
    QList<Redraw> growing;
    // Keeps the first redraw of each new text, so a signal sent only for a status change does not
    // count as growth.
    for (const Redraw& r : redraws)
        if (!r.text.isEmpty() && (growing.isEmpty() || growing.last().text != r.text)) growing << r;
    ASSERT_GE(growing.size(), 2);
    // Starts at the second redraw and leaves out the last, since the end of the stream draws the
    // rest without waiting out the 80 ms. With one clock reading per piece, 80 ms stands for eight
    // pieces.
    for (int i = 1; i + 1 < growing.size(); ++i) {
        EXPECT_TRUE(growing[i].text.startsWith(growing[i - 1].text));
        EXPECT_GE(growing[i].atMs - growing[i - 1].atMs, 80) << "redraw " << i;
    }
    EXPECT_LT(growing.size(), pieces) << "pieces arriving 10 ms apart are drawn together";
    EXPECT_EQ(growing.last().text, full);
    EXPECT_TRUE(page->agentStatus().isEmpty());

    // The row the send itself made for the answer; bubble, storage and the page's row must all
    // agree on its text.
    const qint64 row = page->sender()->assistantRow()->id();
    EXPECT_EQ(page->agentRowId(), row);
    EXPECT_EQ(storedMessage(row), full);
    EXPECT_EQ(shown(row).value("message").toString(), full);
    EXPECT_FALSE(page->isSending());
    EXPECT_TRUE(page->sendingMessage().isEmpty());
    EXPECT_TRUE(log.contains("[AnalyseAgent] calling dovra-agent message=\"How much did I spend this month?\""));
    EXPECT_TRUE(log.contains("priorHistoryRows="));
    EXPECT_TRUE(log.contains("[AnalyseAgent] apiResponse succeeded=true status=200 streamed=true"));
}

TEST_F(ChatAgentTest, AnEndedStreamKeepsWhatArrivedAndOnlyNothingBecomesTheApology) {
    // A short idle limit, set before the page is used, lets the stall case finish quickly.
    openPage(
        [](AddTransactionChatModeWidgetState& p) { p.timings.agentIdleLimitMs = 600; });
    const QString question = QStringLiteral("How much did I spend on food this month?");
    const QString full = plainAnswer(question);
    const QStringList words = full.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(words.size(), 5) << full.toStdString();
    // Each piece is a word with the space after it, so three pieces leave a trailing space in the
    // stored text; it is kept, not trimmed.
    const QString firstThree = words.mid(0, 3).join(' ') + ' ';

    struct Case {
        const char* name;
        QJsonObject pacing;
        QJsonObject fault;
        QString stored;  // empty: a part of the answer, shorter than the whole
        const char* logged;
    };
    // Only the runs that got no text at all end with the apology. The stall lasts 3000 ms against
    // an idle limit of 600 ms, so the run must give up by itself. Where the cut falls within the
    // answer is not fixed to a word, so that case leaves the stored text open.
    const Case cases[] = {
        {"error before any delta", {{"error_after_deltas", 0}}, {}, kSorry, "[AnalyseAgent] server error event: {\"message\":\"the agent stopped\"}"},
        {"error after three deltas", {{"error_after_deltas", 3}}, {}, firstThree, "[AnalyseAgent] server error event:"},
        {"stall past the idle limit", {{"stall_after_deltas", 3}, {"stall_ms", 3000}}, {}, firstThree, "[AnalyseAgent] stream loop error:"},
        {"stream cut mid-answer", {}, {{"cut_after_bytes", 190}}, {}, "[AnalyseAgent] stream ended, buffer length="},
        {"agent answers 500", {}, {{"status", 500}, {"body", QJsonObject{{"error", "down"}}}}, kSorry,
         "[AnalyseAgent] apiResponse succeeded=false status=500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.pacing.isEmpty()) paceAgent(c.pacing);
        if (!c.fault.isEmpty()) agentFault(c.fault);
        LogCapture log;
        const qint64 row = placeholder();
        QElapsedTimer took;
        took.start();
        analyse(row, question);
        // Well above the 600 ms idle limit and below the 3000 ms stall, so only giving up early
        // passes.
        EXPECT_LT(took.elapsed(), 2500) << "the run ends without waiting the stall out";
        const QString stored = storedMessage(row);
        if (c.stored.isEmpty()) {
            EXPECT_FALSE(stored.isEmpty());
            EXPECT_NE(stored, kSorry);
            // A cut answer must be a true beginning of the whole one, and shorter than it.
            EXPECT_TRUE(full.startsWith(stored)) << stored.toStdString();
            EXPECT_LT(stored.size(), full.size());
        } else {
            EXPECT_EQ(stored, c.stored);
        }
        // When the call fails with a status no stream was opened, so the bubble's text is not
        // compared; the stored and shown rows still are.
        if (!c.fault.contains("status")) {
            EXPECT_EQ(page->agentTextOf(row), stored);
        }
        EXPECT_EQ(shown(row).value("message").toString(), stored);
        EXPECT_FALSE(page->isSending());
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged))) << log.all().join('\n').toStdString();
    }
}

TEST_F(ChatAgentTest, OverlappingRunsKeepTheirOwnRowsAnswersAndStatuses) {
    openPage();
    const QString food = QStringLiteral("How much did I spend on food this month?");
    const QString income = QStringLiteral("What was my income this month?");
    const QString foodAnswer = plainAnswer(food);
    const QString incomeAnswer = plainAnswer(income);
    ASSERT_NE(foodAnswer, incomeAnswer);

    // Slow enough for the runs to overlap, and asked for twice because both calls must be paced.
    paceAgent({{"gap_ms", 30}, {"times", 2}});
    const qint64 first = placeholder();
    const qint64 second = placeholder();
    int runsLeft = 2;
    bool mixed = false;
    QObject context;
    QObject::connect(page.get(), &AddTransactionChatModeWidgetState::agentChanged, &context, [&] {
        // Checked at every change, not only at the end. An empty text is a beginning of any
        // answer, so a run that has not started yet does not count as mixed.
        mixed = mixed || !foodAnswer.startsWith(page->agentTextOf(first)) || !incomeAnswer.startsWith(page->agentTextOf(second));
    });
    // The question is a value because the coroutine outlives the call that starts it. The lambda
    // itself is captured by reference into the running task, so it must live until both runs have
    // ended.
    auto run = [&](qint64 row, QString question) -> QCoro::Task<void> {
        co_await page->sender()->analyse(row, question);
        --runsLeft;
    };
    startTask(run(first, food), "[test]");
    // The second run starts only once the first has text on screen, so the newer run really comes
    // in after the older began to draw.
    ASSERT_TRUE(waitUntil([&] { return !page->agentTextOf(first).isEmpty(); }, 10000));
    startTask(run(second, income), "[test]");
    ASSERT_TRUE(waitUntil([&] { return runsLeft == 0; }, 30000));

    EXPECT_FALSE(mixed) << "a run never shows in the other's bubble";
    EXPECT_EQ(storedMessage(first), foodAnswer);
    EXPECT_EQ(storedMessage(second), incomeAnswer);
    EXPECT_EQ(page->agentTextOf(first), foodAnswer);
    EXPECT_EQ(page->agentTextOf(second), incomeAnswer);
    EXPECT_EQ(page->agentRowId(), second) << "the newest run is the page's";
    EXPECT_EQ(page->agentBuffer(), incomeAnswer);
    EXPECT_FALSE(page->isSending());
}

TEST_F(ChatAgentTest, WithoutARowNothingIsStoredAndTheQuestionIsNotSentTwice) {
    openPage();
    const int rowsBefore = int(chatHistory().size());
    // 32 characters and 120 more make 152, longer than the 80 the log line keeps: the opening
    // words and 48 of the x's.
    const QString longQuestion = QStringLiteral("How much did I spend this month ") + QString(120, QLatin1Char('x'));
    // The question's own user row is the newest chat row.
    runTask(ChatHistoryTable().insert(
        QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "user"}, {"message", longQuestion}}));
    refreshChatRows();
    LogCapture log;
    // No row is given, so there is nowhere to store the answer; the run must still end and release
    // the page.
    analyse(std::nullopt, longQuestion);
    EXPECT_EQ(int(chatHistory().size()), rowsBefore + 1) << "only the user row the test wrote";
    EXPECT_FALSE(page->isSending());
    const QStringList calling = log.withPrefix("[AnalyseAgent] calling dovra-agent");
    ASSERT_EQ(calling.size(), 1);
    EXPECT_TRUE(calling.first().contains("message=\"" + longQuestion.left(80) + "\" walletIds=")) << calling.first().toStdString();
    EXPECT_TRUE(calling.first().contains("assistantRowId=null row_found=false"));
    // Rows with a blank message do not count as history. Of five rows with text, one being the
    // question itself, the log must say four.
    const int shownRows = int(std::count_if(page->chatRows.begin(), page->chatRows.end(), [](const auto& r) {
        return !r.data().value("message").toString().trimmed().isEmpty();
    }));
    EXPECT_TRUE(calling.first().endsWith("priorHistoryRows=" + QString::number(shownRows - 1)))
        << "the question's own row is left out";
}
