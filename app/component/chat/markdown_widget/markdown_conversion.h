#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "component/chat/markdown_widget/markdown_style_sheet.h"

// One piece of a converted reply, drawn one under the other: rich text (a subset of
// HTML the text item draws), or the plain text of a fenced or indented code block that
// stands on its own (outside lists, quotes and tables), drawn on its box.
struct MarkdownSegment {
    enum class Kind { richText, codeBlock };
    Kind kind = Kind::richText;
    QString content;
};

// The pieces carry no colour: the view draws every element in its one colour.
struct MarkdownLook {
    QStringList fontFamilies{QStringLiteral("Inter")};
    MarkdownStyleSheet styleSheet;
};

// Reads a reply as GitHub-flavoured Markdown (raw HTML in it is shown as text) and styles
// every element by the sheet. Images are never loaded: each stands as a link to its
// address, which the reader may open after being asked. A single line break inside a
// paragraph is a space.
QList<MarkdownSegment> convertMarkdown(const QString& markdown, const MarkdownLook& look);
