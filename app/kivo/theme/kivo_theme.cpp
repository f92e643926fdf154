/*
 * Holds the one theme object and derives its dark flag and typefaces on demand from the mode, the
 * desktop palette and the app's language. A language change updates the application font before
 * themeChanged makes QML bindings read again. The stored appearance is a separate static path:
 * initialize() must run before themeMode() or saveThemeMode() reach the store, and neither of them
 * changes the live mode.
 */
#include "kivo/theme/kivo_theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/script_fonts.h"
#include "platform/preferences/preferences_store.h"

bool KivoTheme::storeLoaded_ = false;

KivoTheme::KivoTheme(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        applyFontChoice();
        emit themeChanged();
    });
    applyFontChoice();
}

QStringList KivoTheme::fontFamilies() const {
    return fontFamiliesFor(LocalizationsScope::instance().languageCode());
}

// Controls that draw text without a style of the theme take the application font.
void KivoTheme::applyFontChoice() {
    QFont font = QGuiApplication::font();
    font.setFamilies(fontFamilies());
    QGuiApplication::setFont(font);
}

KivoTheme& KivoTheme::instance() {
    // Parented to qApp, so the first call must come after the application object exists; that
    // object later deletes the theme.
    static KivoTheme* theme = new KivoTheme(qApp);
    return *theme;
}

KivoTheme* KivoTheme::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it when the engine goes,
    // while instance() still refers to it.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void KivoTheme::setMode(ThemeMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    emit themeChanged();
}

bool KivoTheme::dark() const {
    if (mode_ != ThemeMode::System) return mode_ == ThemeMode::Dark;
    // Qt 6.4 has no colour-scheme hint; a dark window colour means a dark desktop.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QCoro::Task<void> KivoTheme::initialize() {
    PreferencesStore::instance();
    storeLoaded_ = true;
    co_return;
}

KivoTheme::ThemeMode KivoTheme::themeMode() {
    if (!storeLoaded_) return ThemeMode::System;
    const std::optional<bool> dark = PreferencesStore::instance().getBool(QLatin1String(kThemeModeKey));
    if (!dark) return ThemeMode::System;
    return *dark ? ThemeMode::Dark : ThemeMode::Light;
}

QCoro::Task<void> KivoTheme::saveThemeMode(ThemeMode mode) {
    if (!storeLoaded_) co_return;
    PreferencesStore& store = PreferencesStore::instance();
    if (mode == ThemeMode::System) store.remove(QLatin1String(kThemeModeKey));
    else store.setBool(QLatin1String(kThemeModeKey), mode == ThemeMode::Dark);
    co_return;
}

void KivoTheme::resetForTests() { storeLoaded_ = false; }
