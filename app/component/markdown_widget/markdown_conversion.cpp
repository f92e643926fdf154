/*
 * Turns Markdown into a list of segments to be shown in order: HTML for rich text and plain text
 * for standalone code blocks. convertMarkdown lets QTextDocument parse the source, then walks the
 * blocks to collect restyled fragments, images and code runs. placeOf picks the look of a block,
 * and styled merges a span's own formatting into it. After the walk the styles are applied, images
 * become links and the document is cut at the code runs. This order matters, because the collected
 * positions refer to the parsed text, which only the image step changes in length.
 */
#include "component/markdown_widget/markdown_conversion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <vector>

namespace {

using Element = MarkdownStyleSheet::Element;

struct Restyle {
    int position = 0;
    int length = 0;
    QTextCharFormat format;
};

// Where a block stands, as far as its looks go.
struct BlockPlace {
    MarkdownStyleSheet::Look look;
    bool forceWeight = false;  // headings and table heads are bold whatever their spans
    bool forceItalic = false;  // quotes are italic
    bool codeBlock = false;
    bool standalone = true;  // outside lists, quotes and tables
};

// Either property is enough, so a block that carries just one of them still counts as code.
bool isCodeBlock(const QTextBlockFormat& format) {
    return format.hasProperty(QTextFormat::BlockCodeLanguage) || format.hasProperty(QTextFormat::BlockCodeFence);
}

BlockPlace placeOf(const QTextBlock& block, const MarkdownStyleSheet& sheet) {
    BlockPlace place;
    const QTextBlockFormat format = block.blockFormat();
    place.look = sheet.look(Element::paragraph);
    place.codeBlock = isCodeBlock(format);
    const bool inQuote = format.intProperty(QTextFormat::BlockQuoteLevel) > 0;
    QTextTable* table = QTextCursor(block).currentTable();
    // A block nested in a list item is indented without being an item itself.
    place.standalone = !inQuote && !table && !block.textList() && format.indent() == 0;
    // The first matching case wins: a heading inside a table cell takes the heading look, and a
    // code block inside a list item takes the code look. The quote test comes afterwards, so it
    // changes only the italic setting of whichever look was chosen.
    if (format.headingLevel() > 0) {
        place.look = sheet.heading(format.headingLevel());
        place.forceWeight = true;
    } else if (table) {
        // A table's first row is its head.
        const bool head = table->cellAt(block.position()).row() == 0;
        place.look = sheet.look(head ? Element::tableHead : Element::tableBody);
        place.forceWeight = true;
    } else if (place.codeBlock) {
        place.look = sheet.look(Element::codeBlock);
    } else if (block.textList()) {
        place.look = sheet.look(Element::listBullet);
    }
    if (inQuote) {
        place.look.italic = sheet.look(Element::blockQuote).italic;
        place.forceItalic = true;
    }
    return place;
}

// Sizes are set in whole pixels, so a look size of 15.5 becomes 16. Point size and size adjustment
// are cleared first because they would compete with the pixel size. Links keep their own
// foreground colour; weight, italic and strike-through are left to styled.
void applyLook(QTextCharFormat& format, const MarkdownStyleSheet::Look& look, const MarkdownLook& base) {
    format.clearProperty(QTextFormat::FontPointSize);
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    format.clearProperty(QTextFormat::FontFamily);
    format.setProperty(QTextFormat::FontPixelSize, int(std::lround(look.size)));
    format.setFontFamilies(base.fontFamilies);
    format.setFontFixedPitch(false);
    format.clearBackground();
    if (!format.isAnchor()) format.setForeground(base.color);
}

// The span's bold, italic and strike-through have to be read before the setters at the end
// overwrite them. A bold span in a plain paragraph gets the weight of the strong element, while
// the same span in a heading keeps the heading's weight because forceWeight is set.
QTextCharFormat styled(QTextCharFormat format, const BlockPlace& place, const MarkdownLook& base) {
    const MarkdownStyleSheet& sheet = base.styleSheet;
    MarkdownStyleSheet::Look look = place.look;
    // Spans inside the block keep what they add: bold, italic, a line through.
    if (!place.forceWeight && format.fontWeight() >= QFont::Bold) look.weight = sheet.look(Element::strong).weight;
    if (!place.forceItalic && format.fontItalic()) look.italic = sheet.look(Element::emphasis).italic;
    if (format.fontStrikeOut()) look.lineThrough = sheet.look(Element::strikeThrough).lineThrough;
    applyLook(format, look, base);
    format.setFontWeight(look.weight);
    format.setFontItalic(look.italic);
    format.setFontStrikeOut(look.lineThrough);
    return format;
}

QString htmlOf(QTextDocument& doc, int from, int to) {
    // characterCount includes the final paragraph separator, so the last cursor position is one
    // less: a document holding "abc" counts 4 characters, and the range 0 to 3 covers it whole.
    // Only a smaller range has to go through a fragment.
    if (from == 0 && to >= doc.characterCount() - 1) return doc.toHtml();
    QTextCursor range(&doc);
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    return QTextDocumentFragment(range).toHtml();
}

}  // namespace

QList<MarkdownSegment> convertMarkdown(const QString& markdown, const MarkdownLook& look) {
    QTextDocument doc;
    QFont base;
    base.setFamilies(look.fontFamilies);
    base.setPixelSize(int(std::lround(look.styleSheet.baseSize)));
    doc.setDefaultFont(base);
    doc.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                              QTextDocument::MarkdownNoHTML));

    // Fragment changes are collected during the walk and applied after it, since changing
    // character formats can split or merge the fragments that the inner loop is stepping through.
    std::vector<Restyle> restyles;
    std::vector<Restyle> images;
    // Runs of standalone code blocks, as [first position, end position) with their text.
    struct CodeRun {
        int from = 0;
        int to = 0;
        QString text;
    };
    QList<CodeRun> codeRuns;
    bool lastWasCode = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const BlockPlace place = placeOf(block, look.styleSheet);
        const bool codeOfItsOwn = place.codeBlock && place.standalone;
        if (codeOfItsOwn) {
            // Neighbouring code blocks join into one run. A block's length includes its separator,
            // so "a" at position 10 and "b" at 12 give a run from 10 to 14 whose text is the two
            // letters with a line break between them.
            if (lastWasCode) {
                codeRuns.last().text += QLatin1Char('\n') + block.text();
                codeRuns.last().to = block.position() + block.length();
            } else {
                codeRuns.append({block.position(), block.position() + block.length(), block.text()});
            }
        }
        lastWasCode = codeOfItsOwn;
        QTextCharFormat blockChars = block.charFormat();
        QTextCursor blockCursor(block);
        blockCursor.setBlockCharFormat(styled(blockChars, place, look));  // the list bullet's look
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                images.push_back({fragment.position(), fragment.length(), format});
                continue;
            }
            restyles.push_back({fragment.position(), fragment.length(), styled(format, place, look)});
        }
    }
    QTextCursor cursor(&doc);
    for (const Restyle& r : restyles) {
        cursor.setPosition(r.position);
        cursor.setPosition(r.position + r.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(r.format);
    }
    // Back to front, so the positions before each replacement stay true.
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const QString address = it->format.toImageFormat().name();
        QTextCharFormat link;
        applyLook(link, look.styleSheet.look(Element::paragraph), look);
        link.setAnchor(true);
        link.setAnchorHref(address);
        link.setFontUnderline(true);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        cursor.insertText(address, link);
        // An image of length 1 replaced by a 20-character address moves everything behind it by
        // 19. Runs in front of the image keep their positions.
        const int grown = int(address.size()) - it->length;
        for (CodeRun& run : codeRuns) {
            if (run.from > it->position) {
                run.from += grown;
                run.to += grown;
            }
        }
    }

    QList<MarkdownSegment> segments;
    int textFrom = 0;
    const int end = doc.characterCount() - 1;
    for (const CodeRun& run : codeRuns) {
        // Ending at run.from - 1 leaves out the separator in front of the code, while run.to
        // already lies behind the run's last separator. A run from 10 to 14 therefore gives text
        // from 0 to 9, and the next text starts at 14. A document that begins with code gets no
        // empty segment before it.
        if (run.from > textFrom) segments.append({MarkdownSegment::Kind::richText, htmlOf(doc, textFrom, run.from - 1)});
        segments.append({MarkdownSegment::Kind::codeBlock, run.text});
        textFrom = run.to;
    }
    // A run that closes the document has its end past the last cursor position, so no trailing
    // text is added. An empty document still gives one rich-text segment, so the result is never
    // an empty list.
    if (textFrom < end || segments.isEmpty()) segments.append({MarkdownSegment::Kind::richText, htmlOf(doc, textFrom, end)});
    return segments;
}
