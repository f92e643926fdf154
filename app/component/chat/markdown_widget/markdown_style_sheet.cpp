/*
 * Gives each Markdown element its size, weight, slant and strike-through, worked out from baseSize
 * at every call, so a changed baseSize shows in the next look that is asked for. heading() only
 * turns a numeric level into an element and leaves the look itself to look().
 */
#include "component/chat/markdown_widget/markdown_style_sheet.h"

MarkdownStyleSheet::Look MarkdownStyleSheet::look(Element element) const {
    const Look plain{baseSize};
    const Look bold{baseSize, QFont::Bold};
    switch (element) {
    case Element::strong:
    case Element::tableHead:
    case Element::heading5:
    case Element::heading6: return bold;
    case Element::emphasis:
    case Element::blockQuote: return Look{baseSize, QFont::Normal, true};
    case Element::strikeThrough: return Look{baseSize, QFont::Normal, false, true};
    // With the default base of 14 the first four levels come out at 28, 21, 16.8 and 15.4; levels
    // 5 and 6 stay at 14 and stand out by weight alone.
    case Element::heading1: return Look{baseSize * 2, QFont::Bold};
    case Element::heading2: return Look{baseSize * 1.5, QFont::Bold};
    case Element::heading3: return Look{baseSize * 1.2, QFont::Bold};
    case Element::heading4: return Look{baseSize * 1.1, QFont::Bold};
    case Element::paragraph:
    case Element::inlineCode:
    case Element::codeBlock:
    case Element::listBullet:
    case Element::tableBody: return plain;
    }
    return plain;
}

MarkdownStyleSheet::Look MarkdownStyleSheet::heading(int level) const {
    switch (level) {
    case 1: return look(Element::heading1);
    case 2: return look(Element::heading2);
    case 3: return look(Element::heading3);
    case 4: return look(Element::heading4);
    case 5: return look(Element::heading5);
    case 6: return look(Element::heading6);
    default: return look(Element::paragraph);
    }
}
