/*
 * Checks the path from Markdown text to what the reader sees. Conversion cuts a text into
 * segments, rich text or code block, and the tests load the rich ones into Qt text documents to
 * read the resulting character formats instead of comparing HTML strings. The link test drives a
 * coroutine that waits for the reader's answer, with a presenter and a recording opener installed
 * for its length. The last test lays a whole reply out in a bubble and measures the shown items.
 */
#include <QQuickItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "component/chat/markdown_widget/markdown_conversion.h"
#include "component/chat/markdown_widget/markdown_widget_state.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/url_opener/url_opener.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

// The rich-text pieces read back as the text item reads them, one document each.
struct Rendered {
    QList<MarkdownSegment> segments;
    // Held by pointer because a QTextDocument is a QObject and cannot be copied or moved.
    std::vector<std::unique_ptr<QTextDocument>> docs;

    explicit Rendered(const QString& markdown) {
        segments = convertMarkdown(markdown, MarkdownLook{});
        for (const MarkdownSegment& s : segments) {
            // Code blocks get no document, so docs can be shorter than segments and the same index
            // may mean different pieces in the two lists.
            if (s.kind != MarkdownSegment::Kind::richText) continue;
            docs.push_back(std::make_unique<QTextDocument>());
            docs.back()->setHtml(s.content);
        }
    }
    // Joins the rich pieces only; the text of a separate code block is missing here and has to be
    // read from its segment.
    QString plainText() const {
        QStringList parts;
        for (const auto& doc : docs) parts << doc->toPlainText();
        return parts.join(QLatin1Char('\n'));
    }
    // The format of the first fragment holding `text`.
    QTextCharFormat formatOf(const QString& text) const {
        // A fragment is a run of text with one format, so `text` must not cross a change of style:
        // "a strong" would not be found in "a **strong** word".
        for (const auto& doc : docs)
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().text().contains(text)) return it.fragment().charFormat();
        ADD_FAILURE() << "no fragment holds " << text.toStdString();
        // The empty format lets the caller's remaining checks run after the failure has been
        // recorded.
        return {};
    }
};

}  // namespace

TEST(MarkdownConversion, EachElementTakesItsLookFromTheStyleSheet) {
    struct Case {
        const char* markdown;
        const char* probe;
        int pixelSize;
        bool bold;
        bool italic;
        bool lineThrough;
    };
    // Each probe is a piece of the text that lies inside the element under test. The table appears
    // twice, so that its head and body cells are probed separately.
    const Case cases[] = {
        {"plain words", "plain words", 14, false, false, false},
        {"# Top", "Top", 28, true, false, false},
        {"## Second", "Second", 21, true, false, false},
        {"### Third", "Third", 17, true, false, false},
        {"#### Fourth", "Fourth", 15, true, false, false},
        {"##### Fifth", "Fifth", 14, true, false, false},
        {"###### Sixth", "Sixth", 14, true, false, false},
        {"a **strong** word", "strong", 14, true, false, false},
        {"an *emphasised* word", "emphasised", 14, false, true, false},
        {"a ~~struck~~ word", "struck", 14, false, false, true},
        {"some `inline` code", "inline", 14, false, false, false},
        {"> quoted words", "quoted", 14, false, true, false},
        {"- listed item", "listed", 14, false, false, false},
        {"| Head | Other |\n|---|---|\n| body | cell |", "Head", 14, true, false, false},
        {"| Head | Other |\n|---|---|\n| body | cell |", "body", 14, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markdown);
        const Rendered r(QString::fromUtf8(c.markdown));
        const QTextCharFormat f = r.formatOf(QString::fromUtf8(c.probe));
        // intProperty gives 0 when the property is not set, so a size missing from the style fails
        // here rather than falling back to a default font size.
        EXPECT_EQ(f.intProperty(QTextFormat::FontPixelSize), c.pixelSize);
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold);
        EXPECT_EQ(f.fontItalic(), c.italic);
        EXPECT_EQ(f.fontStrikeOut(), c.lineThrough);
        EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush)) << "the view's one colour draws it";
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Inter") << "code too keeps the text face";
    }
    // The first head cell is bold like the others.
    const Rendered table(QStringLiteral("| A | B |\n|---|---|\n| 1 | 2 |"));
    EXPECT_GE(table.formatOf("A").fontWeight(), QFont::Bold);
    EXPECT_GE(table.formatOf("B").fontWeight(), QFont::Bold);
}

TEST(MarkdownConversion, PlainTextIsOneParagraphAndASoftBreakIsASpace) {
    // Markdown joins a single line break into the paragraph; only a blank line would start a new
    // one.
    const Rendered r(QStringLiteral("first line\nsame paragraph"));
    ASSERT_EQ(r.segments.size(), 1);
    EXPECT_EQ(r.plainText(), "first line same paragraph");
    EXPECT_EQ(r.formatOf("first").intProperty(QTextFormat::FontPixelSize), 14);
}

TEST(MarkdownConversion, AFencedBlockStandsOnItsOwnBoxWithItsLines) {
    const Rendered r(QStringLiteral("Before\n\n```\nint a;\nint b;\n```\n\nAfter"));
    ASSERT_EQ(r.segments.size(), 3);
    EXPECT_EQ(r.segments[1].kind, MarkdownSegment::Kind::codeBlock);
    // The fence lines and the line break before the closing fence are not part of the content.
    EXPECT_EQ(r.segments[1].content, "int a;\nint b;");
    // The code stands in its own segment and so is absent here; simplified() turns the line break
    // between the two documents into one space.
    EXPECT_EQ(r.plainText().simplified(), "Before After");
    // Inside a list item the block stays in the item's text.
    const Rendered listed(QStringLiteral("- item\n\n  ```\n  x = 1\n  ```"));
    ASSERT_EQ(listed.segments.size(), 1);
    EXPECT_TRUE(listed.plainText().contains("x = 1"));
}

TEST(MarkdownConversion, ImagesAreNeverLoadedButLeftAsLinks) {
    // One picture is written as Markdown and one as raw HTML, since the two take different ways
    // through the conversion.
    const Rendered r(QStringLiteral("See ![chart](http://tracker.example/pixel.png) and <img src=\"http://tracker.example/b.png\">"));
    // The raw tag has to be escaped in the segment for this to hold; loading it into a document
    // turns it back into the visible "<img src=" checked below.
    for (const MarkdownSegment& s : r.segments) EXPECT_FALSE(s.content.contains("<img")) << s.content.toStdString();
    const QTextCharFormat link = r.formatOf("http://tracker.example/pixel.png");
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), "http://tracker.example/pixel.png");
    EXPECT_TRUE(r.plainText().contains("<img src=")) << "raw HTML is shown as text";
}

// Runs every address through the same state object. Web and mail addresses bring up a dialog that
// names the address and open only on a yes; file and script addresses end without a dialog, even
// though the answer would have been yes.
TEST(MarkdownLinks, ALinkOpensOnlyAfterTheReaderAgrees) {
    AppPresenter::install(new AppPresenter(nullptr));
    RecordingUrlOpener opened;
    UrlOpener::install(&opened);
    MarkdownWidgetState state;
    struct Case {
        const char* address;
        bool answer;
        bool asked;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/help", false, true, false},
        {"https://example.com/help", true, true, true},
        {"mailto:help@example.com", true, true, true},
        {"file:///etc/passwd", true, false, false},
        {"javascript:alert(1)", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The recorder keeps its list across the cases, so each case counts only what it added.
        const qsizetype openedBefore = opened.openedUrls().size();
        bool asked = false;
        bool done = false;
        // The coroutine reaches its variables through the closure, so `run` must stay alive until
        // the task is done; a temporary lambda would leave it with dangling references.
        auto run = [&]() -> QCoro::Task<void> {
            co_await state.askAndOpenLink(QString::fromUtf8(c.address));
            done = true;
        };
        auto task = run();
        // The condition doubles as the reader: on each poll it answers a dialog that is open,
        // which lets the suspended coroutine go on and set done.
        waitUntil([&] {
            if (DialogRequest* d = AppPresenter::instance().currentDialog()) {
                asked = true;
                EXPECT_TRUE(d->message().contains(QString::fromUtf8(c.address)));
                d->answer(c.answer);
            }
            return done;
        });
        // Also guards the next turn of the loop, as a task still waiting would hold references to
        // this turn's variables.
        EXPECT_TRUE(done);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(opened.openedUrls().size() - openedBefore, c.opens ? 1 : 0);
    }
    // The opener is a local object, so it is taken out before it goes out of scope.
    UrlOpener::install(nullptr);
    AppPresenter::install(nullptr);
}

TEST(MarkdownWidgetView, ARepliesHeadingsListTableAndCodeInABubble) {
    QmlTestHelper qml;
    const QString reply = QStringLiteral(
        "# March summary\n\n"
        "You spent **1,240.50 USD**, a bit *less* than in February.\n\n"
        "## Biggest categories\n\n"
        "- Food: 420.00\n- Transport: 180.00\n- Rent: 600.00\n\n"
        "| Category | Spent | Budget |\n|---|---:|---:|\n| Food | 420.00 | 400.00 |\n| Transport | 180.00 | 250.00 |\n\n"
        "### How it was worked out\n\n"
        "```\nfood = 420.00\nbudget = 400.00\nover = food - budget\n```\n\n"
        "> Food ran ~~under~~ over its budget by 20.00.");
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/component/chat/markdown_widget/MarkdownBubble.qml"), {{"text", reply}},
                         {390, 760}))
        << qml.errors().toStdString();
    qml.settle(100);
    QQuickItem* view = qml.findShown(QStringLiteral("markdownWidget"));
    ASSERT_NE(view, nullptr);
    QQuickItem* box = qml.findShown(QStringLiteral("markdownCodeBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->property("radius").toReal(), 4);
    EXPECT_LT(box->width(), 220) << "the box fits its longest line";
    // A colour's alpha is stored in integer steps, so it is compared with a tolerance.
    EXPECT_NEAR(box->property("color").value<QColor>().alphaF(), 0.1, 0.01);
    EXPECT_LE(view->width(), 300);
    EXPECT_GT(view->height(), 300) << "the view takes the height of its text";
    const QStringList texts = QmlTestHelper::visibleTexts(qml.root());
    EXPECT_TRUE(texts.join('\n').contains("over = food - budget"));
    EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("markdown_widget/reply.png"))));

    // A short text makes a narrow view: it fits its longest line.
    qml.root()->setProperty("text", QStringLiteral("Okay"));
    // Sizes follow from bindings and layout, so they are read only after the new text has settled.
    qml.settle();
    EXPECT_LT(view->width(), 80);
    EXPECT_LT(view->height(), 30);
    qml.root()->setProperty("text", QStringLiteral("Two\n\nshort lines"));
    qml.settle();
    EXPECT_LT(view->width(), 120);
}

