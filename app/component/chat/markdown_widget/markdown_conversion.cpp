#include "component/chat/markdown_widget/markdown_conversion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <optional>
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

bool isCodeBlock(const QTextBlockFormat& format) {
    return format.hasProperty(QTextFormat::BlockCodeLanguage) || format.hasProperty(QTextFormat::BlockCodeFence);
}

// The tables of a reply (Markdown nests none), found once rather than block by block.
QList<QTextTable*> tablesOf(QTextDocument& doc) {
    QList<QTextTable*> tables;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.append(table);
    return tables;
}

QTextTable* tableAt(const QList<QTextTable*>& tables, int position) {
    for (QTextTable* table : tables)
        if (position >= table->firstPosition() && position <= table->lastPosition()) return table;
    return nullptr;
}

BlockPlace placeOf(const QTextBlock& block, QTextTable* table, const MarkdownStyleSheet& sheet) {
    BlockPlace place;
    const QTextBlockFormat format = block.blockFormat();
    place.look = sheet.look(Element::paragraph);
    place.codeBlock = isCodeBlock(format);
    const bool inQuote = format.intProperty(QTextFormat::BlockQuoteLevel) > 0;
    // A block nested in a list item is indented without being an item itself.
    place.standalone = !inQuote && !table && !block.textList() && format.indent() == 0;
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

// Whether a span inherits its look from the document's default font as it stands:
// the reader gives code its fixed face and headings their own sizes, which go.
bool inheritsFace(const QTextCharFormat& format) {
    return !format.hasProperty(QTextFormat::FontPointSize) && !format.hasProperty(QTextFormat::FontSizeAdjustment) &&
           !format.hasProperty(QTextFormat::FontFamily) && !format.hasProperty(QTextFormat::FontFamilies) &&
           !format.hasProperty(QTextFormat::FontFixedPitch) && !format.hasProperty(QTextFormat::BackgroundBrush);
}

void applyLook(QTextCharFormat& format, const MarkdownStyleSheet::Look& look, const MarkdownLook& base) {
    format.clearProperty(QTextFormat::FontPointSize);
    format.clearProperty(QTextFormat::FontSizeAdjustment);
    format.clearProperty(QTextFormat::FontFamily);
    format.clearProperty(QTextFormat::FontFamilies);
    format.clearProperty(QTextFormat::FontFixedPitch);
    format.clearBackground();
    if (look.size != base.styleSheet.baseSize) format.setProperty(QTextFormat::FontPixelSize, int(std::lround(look.size)));
    format.setFontWeight(look.weight);
    format.setFontItalic(look.italic);
    format.setFontStrikeOut(look.lineThrough);
}

// The span's look in its block; none when it already has it through the default font.
std::optional<QTextCharFormat> restyled(QTextCharFormat format, const BlockPlace& place, const MarkdownLook& base) {
    const MarkdownStyleSheet& sheet = base.styleSheet;
    MarkdownStyleSheet::Look look = place.look;
    // Spans inside the block keep what they add: bold, italic, a line through.
    if (!place.forceWeight && format.fontWeight() >= QFont::Bold) look.weight = sheet.look(Element::strong).weight;
    if (!place.forceItalic && format.fontItalic()) look.italic = sheet.look(Element::emphasis).italic;
    if (format.fontStrikeOut()) look.lineThrough = sheet.look(Element::strikeThrough).lineThrough;
    const bool asItIs = inheritsFace(format) && look.size == sheet.baseSize && look.weight == format.fontWeight() &&
                        look.italic == format.fontItalic() && look.lineThrough == format.fontStrikeOut();
    if (asItIs) return std::nullopt;
    applyLook(format, look, base);
    return format;
}

// Code runs are cut out of the exported text at marker blocks, so the whole reply is
// written once. The marker's characters are noncharacters, taken out of the reply first.
constexpr char16_t kMarkerStart = 0xFDE0;  // not U+FDD0 and U+FDD1: the document marks frames with those
constexpr char16_t kMarkerEnd = 0xFDE1;

QString markerOf(qsizetype index) { return QChar(kMarkerStart) + QString::number(index) + QChar(kMarkerEnd); }

}  // namespace

QList<MarkdownSegment> convertMarkdown(const QString& markdown, const MarkdownLook& look) {
    QTextDocument doc;
    // Restyling records no undo steps: the document is thrown away after the conversion.
    doc.setUndoRedoEnabled(false);
    QFont base;
    base.setFamilies(look.fontFamilies);
    base.setPixelSize(int(std::lround(look.styleSheet.baseSize)));
    doc.setDefaultFont(base);
    QString source = markdown;
    source.remove(QChar(kMarkerStart)).remove(QChar(kMarkerEnd));
    doc.setMarkdown(source, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                              QTextDocument::MarkdownNoHTML));

    const QList<QTextTable*> tables = tablesOf(doc);
    std::vector<Restyle> restyles;
    std::vector<Restyle> blockRestyles;  // the blocks' own formats, which draw list bullets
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
        const BlockPlace place = placeOf(block, tableAt(tables, block.position()), look.styleSheet);
        const bool codeOfItsOwn = place.codeBlock && place.standalone;
        if (codeOfItsOwn) {
            if (lastWasCode) {
                codeRuns.last().text += QLatin1Char('\n') + block.text();
                codeRuns.last().to = block.position() + block.length();
            } else {
                codeRuns.append({block.position(), block.position() + block.length(), block.text()});
            }
        }
        lastWasCode = codeOfItsOwn;
        if (auto format = restyled(block.charFormat(), place, look)) blockRestyles.push_back({block.position(), 0, *format});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                images.push_back({fragment.position(), fragment.length(), format});
                continue;
            }
            if (auto restyle = restyled(format, place, look)) restyles.push_back({fragment.position(), fragment.length(), *restyle});
        }
    }
    QTextCursor cursor(&doc);
    // One edit: the cursor places itself without laying out each block it passes.
    cursor.beginEditBlock();
    for (const Restyle& r : blockRestyles) {
        cursor.setPosition(r.position);
        cursor.setBlockCharFormat(r.format);
    }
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
        const int grown = int(address.size()) - it->length;
        for (CodeRun& run : codeRuns) {
            if (run.from > it->position) {
                run.from += grown;
                run.to += grown;
            }
        }
    }

    // Each run of code becomes one marker block, back to front.
    for (qsizetype i = codeRuns.size() - 1; i >= 0; --i) {
        cursor.setPosition(codeRuns[i].from);
        cursor.setPosition(codeRuns[i].to - 1, QTextCursor::KeepAnchor);
        cursor.insertText(markerOf(i));
    }
    cursor.endEditBlock();

    const QString html = doc.toHtml();
    QList<MarkdownSegment> segments;
    const qsizetype bodyStart = html.indexOf(QLatin1Char('>'), html.indexOf(QLatin1String("<body"))) + 1;
    const qsizetype bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    const QString opening = html.left(bodyStart);
    const QString closing = html.mid(bodyEnd);
    qsizetype textFrom = bodyStart;
    const auto addText = [&](qsizetype from, qsizetype to) {
        const QString body = html.mid(from, to - from);
        if (!body.trimmed().isEmpty()) segments.append({MarkdownSegment::Kind::richText, opening + body + closing});
    };
    for (qsizetype i = 0; i < codeRuns.size(); ++i) {
        // The marker's block is a line of its own.
        const qsizetype marker = html.indexOf(markerOf(i), textFrom);
        if (marker < 0) continue;
        const qsizetype lineStart = html.lastIndexOf(QLatin1Char('\n'), marker);
        qsizetype lineEnd = html.indexOf(QLatin1Char('\n'), marker);
        if (lineEnd < 0 || lineEnd > bodyEnd) lineEnd = bodyEnd;
        addText(textFrom, lineStart);
        segments.append({MarkdownSegment::Kind::codeBlock, codeRuns[i].text});
        textFrom = lineEnd;
    }
    addText(textFrom, bodyEnd);
    if (segments.isEmpty()) segments.append({MarkdownSegment::Kind::richText, html});
    return segments;
}
