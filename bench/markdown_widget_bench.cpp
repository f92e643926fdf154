// A streaming reply is converted anew at each redraw: a 4,000-character Markdown answer
// (headings, emphasis, lists, a table, a fenced block, a quote) turned into the pieces
// the Markdown view draws. Its floor (MarkdownConvert_Floor) is Qt's Markdown reader and
// HTML writer alone on the same text, without the style sheet and the pieces: what the
// view cannot do without while it draws through Qt's rich text.
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "component/chat/markdown_widget/markdown_conversion.h"

namespace {

QString answerOf(int length) {
    const QString section = QStringLiteral(
        "## Spending in March\n\n"
        "You spent **1,240.50 USD** this month, a bit *less* than in February (~~1,310.00~~).\n"
        "Most of it went to a few places:\n\n"
        "- Food: 420.00 USD over 31 entries\n"
        "- Transport: 180.00 USD, mostly `taxi` rides\n"
        "- Rent: 600.00 USD\n\n"
        "| Category | Spent | Budget |\n|---|---:|---:|\n"
        "| Food | 420.00 | 400.00 |\n| Transport | 180.00 | 250.00 |\n| Rent | 600.00 | 600.00 |\n\n"
        "```\nover = 420.00 - 400.00\nover = 20.00\n```\n\n"
        "> Food ran over its budget by 20.00 USD; see [the budget page](https://example.com/budgets).\n\n");
    QString text = QStringLiteral("# Your month\n\n");
    while (text.size() < length) text += section;
    return text.left(length);
}

void MarkdownConvert_4000(benchmark::State& state) {
    const QString answer = answerOf(4000);
    const MarkdownLook look;
    qsizetype pieces = 0;
    for (auto _ : state) {
        const QList<MarkdownSegment> segments = convertMarkdown(answer, look);
        pieces = segments.size();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["pieces"] = double(pieces);
    state.counters["chars"] = double(answer.size());
}
BENCHMARK(MarkdownConvert_4000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void MarkdownConvert_Floor(benchmark::State& state) {
    const QString answer = answerOf(4000);
    for (auto _ : state) {
        QTextDocument doc;
        doc.setMarkdown(answer, QTextDocument::MarkdownDialectGitHub);
        benchmark::DoNotOptimize(doc.toHtml());
    }
}
BENCHMARK(MarkdownConvert_Floor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
