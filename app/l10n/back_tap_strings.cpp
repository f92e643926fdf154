#include "l10n/back_tap_strings.h"

QString BackTapStrings::intro(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.intro"));
}

QString BackTapStrings::shortcutReadyTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.shortcut_ready_title"));
}

QString BackTapStrings::shortcutReadyBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.shortcut_ready_body"));
}

QString BackTapStrings::openShortcuts(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.open_shortcuts"));
}

QString BackTapStrings::addToLibraryTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.add_to_library_title"));
}

QString BackTapStrings::addToLibraryBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.add_to_library_body"));
}

QString BackTapStrings::turnOnTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.turn_on_title"));
}

QString BackTapStrings::turnOnBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.turn_on_body"));
}

QString BackTapStrings::tryItTitle(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.try_it_title"));
}

QString BackTapStrings::tryItBody(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.try_it_body"));
}

QString BackTapStrings::note(const FFLocalizations& l) { return l.getText(QStringLiteral("back_tap_onboarding.note")); }

QString BackTapStrings::shortcutsUnavailable(const FFLocalizations& l) {
    return l.getText(QStringLiteral("back_tap_onboarding.shortcuts_unavailable"));
}
