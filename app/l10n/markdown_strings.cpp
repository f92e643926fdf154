/*
 * Fetches the link question's texts by key through FFLocalizations instead of holding translations
 * in code; only the message takes a value, the address to show.
 */
#include "l10n/markdown_strings.h"

#include "kivo/internationalization/text_values.h"

QString MarkdownStrings::openLinkTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("markdown.open_link_title"));
}

QString MarkdownStrings::openLinkMessage(const QString& address, const FFLocalizations& l) {
    return textWithValues(l, QStringLiteral("markdown.open_link_message"), address);
}

QString MarkdownStrings::openLinkConfirm(const FFLocalizations& l) {
    return l.getText(QStringLiteral("markdown.open_link_confirm"));
}
