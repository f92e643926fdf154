#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The question asked before a link in an assistant's reply is opened, in the ten languages.
class MarkdownStrings {
public:
    static QString openLinkTitle(const FFLocalizations& l = FFLocalizations::of());
    // The message under the title: the address that would be opened.
    static QString openLinkMessage(const QString& address, const FFLocalizations& l = FFLocalizations::of());
    static QString openLinkConfirm(const FFLocalizations& l = FFLocalizations::of());
};
