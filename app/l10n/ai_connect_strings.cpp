/*
 * Fetches the texts of the AI connect page by key: each method passes its own "ai_connect." key to
 * getText on the given localizations and returns the string.
 */
#include "l10n/ai_connect_strings.h"

// The keys are plain strings that the compiler cannot check, so renaming one here needs the same
// rename where getText finds its texts.
QString AiConnectStrings::title(const FFLocalizations& l) { return l.getText(QStringLiteral("ai_connect.title")); }

QString AiConnectStrings::intro(const FFLocalizations& l) { return l.getText(QStringLiteral("ai_connect.intro")); }

QString AiConnectStrings::copyLinkTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.copy_link_title"));
}

QString AiConnectStrings::addToAppTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.add_to_app_title"));
}

QString AiConnectStrings::addToAppBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.add_to_app_body"));
}

QString AiConnectStrings::signInTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.sign_in_title"));
}

QString AiConnectStrings::signInBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.sign_in_body"));
}

QString AiConnectStrings::linkCopied(const FFLocalizations& l) {
    return l.getText(QStringLiteral("ai_connect.link_copied"));
}
