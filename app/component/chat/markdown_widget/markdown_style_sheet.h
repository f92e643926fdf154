#pragma once

#include <QFont>

// The looks of the chat's Markdown replies, element by element, at one base size: every
// element in the same typeface and colour; headings step down from twice the base size;
// code keeps the text face and size (a fenced block sits on a faint box of the text
// colour). What is not named here keeps the renderer's default.
struct MarkdownStyleSheet {
    enum class Element {
        paragraph,
        strong,
        emphasis,
        strikeThrough,
        heading1,
        heading2,
        heading3,
        heading4,
        heading5,
        heading6,
        inlineCode,
        codeBlock,
        blockQuote,
        listBullet,
        tableHead,
        tableBody,
    };
    struct Look {
        qreal size = 14;
        int weight = QFont::Normal;
        bool italic = false;
        bool lineThrough = false;
    };

    qreal baseSize = 14;
    // The code block's box: the text colour at this opacity, its corners and padding.
    qreal codeBoxOpacity = 0.1;
    qreal codeBoxRadius = 4;
    qreal codeBoxPadding = 4;

    Look look(Element element) const;
    // The heading of a level from 1 to 6; the paragraph's look for any other level.
    Look heading(int level) const;
};
