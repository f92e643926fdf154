#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "kivo/theme/kivo_text_style.h"
#include "kivo/theme/theme_palette.h"
#include "kivo/theme/theme_typography.h"

// The app's theme as pages see it: the colours and text styles of the palette in
// effect (light or dark), by name. The root decides the appearance (`mode`); with
// "system" it follows the desktop's colour scheme. The user's choice is stored under
// "__theme_mode__": absent follows the system, true is dark, false is light. The text
// styles take the typefaces of the app's language and change with it.
class KivoTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeMode mode READ mode WRITE setMode NOTIFY themeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY themeChanged)
    Q_PROPERTY(QColor alternate READ alternate NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY themeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryBackground READ primaryBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor secondaryBackground READ secondaryBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor accent3 READ accent3 NOTIFY themeChanged)
    Q_PROPERTY(QColor accent4 READ accent4 NOTIFY themeChanged)
    Q_PROPERTY(QColor success READ success NOTIFY themeChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY themeChanged)
    Q_PROPERTY(QColor error READ error NOTIFY themeChanged)
    Q_PROPERTY(QColor info READ info NOTIFY themeChanged)
    Q_PROPERTY(QColor primary700 READ primary700 NOTIFY themeChanged)
    Q_PROPERTY(QColor primary500 READ primary500 NOTIFY themeChanged)
    Q_PROPERTY(QColor primary300 READ primary300 NOTIFY themeChanged)
    Q_PROPERTY(QColor primary200 READ primary200 NOTIFY themeChanged)
    Q_PROPERTY(QColor primary100 READ primary100 NOTIFY themeChanged)
    Q_PROPERTY(QColor primary50 READ primary50 NOTIFY themeChanged)
    Q_PROPERTY(QColor lightGrey READ lightGrey NOTIFY themeChanged)
    Q_PROPERTY(QColor error300 READ error300 NOTIFY themeChanged)
    Q_PROPERTY(QColor gold READ gold NOTIFY themeChanged)
    Q_PROPERTY(QColor transparentPrimaryBackground READ transparentPrimaryBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor inputField READ inputField NOTIFY themeChanged)
    Q_PROPERTY(QColor silver READ silver NOTIFY themeChanged)
    Q_PROPERTY(QColor bronze READ bronze NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryDeep READ primaryDeep NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle displayLarge READ displayLarge NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle displayMedium READ displayMedium NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle displaySmall READ displaySmall NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle headlineLarge READ headlineLarge NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle headlineMedium READ headlineMedium NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle headlineSmall READ headlineSmall NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle titleLarge READ titleLarge NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle titleMedium READ titleMedium NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle titleSmall READ titleSmall NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle labelLarge READ labelLarge NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle labelMedium READ labelMedium NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle labelSmall READ labelSmall NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle bodyLarge READ bodyLarge NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle bodyMedium READ bodyMedium NOTIFY themeChanged)
    Q_PROPERTY(KivoTextStyle bodySmall READ bodySmall NOTIFY themeChanged)
public:
    enum ThemeMode { System, Light, Dark };
    Q_ENUM(ThemeMode)

    // No default constructor: QML must take the one instance through create().
    explicit KivoTheme(QObject* parent);

    static KivoTheme& instance();
    static KivoTheme* create(QQmlEngine*, QJSEngine*);

    ThemeMode mode() const { return mode_; }
    void setMode(ThemeMode mode);
    bool dark() const;
    const ThemePalette& palette() const { return ThemePalette::of(dark()); }
    // The typefaces of the language in use (script_fonts.h); the application font
    // follows them.
    QStringList fontFamilies() const;
    ThemeTypography typography() const { return ThemeTypography(palette(), fontFamilies()); }

    QColor primary() const { return palette().primary; }
    QColor secondary() const { return palette().secondary; }
    QColor alternate() const { return palette().alternate; }
    QColor primaryText() const { return palette().primaryText; }
    QColor secondaryText() const { return palette().secondaryText; }
    QColor primaryBackground() const { return palette().primaryBackground; }
    QColor secondaryBackground() const { return palette().secondaryBackground; }
    QColor accent3() const { return palette().accent3; }
    QColor accent4() const { return palette().accent4; }
    QColor success() const { return palette().success; }
    QColor warning() const { return palette().warning; }
    QColor error() const { return palette().error; }
    QColor info() const { return palette().info; }
    QColor primary700() const { return palette().primary700; }
    QColor primary500() const { return palette().primary500; }
    QColor primary300() const { return palette().primary300; }
    QColor primary200() const { return palette().primary200; }
    QColor primary100() const { return palette().primary100; }
    QColor primary50() const { return palette().primary50; }
    QColor lightGrey() const { return palette().lightGrey; }
    QColor error300() const { return palette().error300; }
    QColor gold() const { return palette().gold; }
    QColor transparentPrimaryBackground() const { return palette().transparentPrimaryBackground; }
    QColor inputField() const { return palette().inputField; }
    QColor silver() const { return palette().silver; }
    QColor bronze() const { return palette().bronze; }
    // The deep end of the primary ramp, for fills that carry white content (a badge's
    // gradient): primary700 in light; in dark, whose ramp runs the other way (its 700
    // is the lightest tint), the primary itself.
    QColor primaryDeep() const { return dark() ? palette().primary : palette().primary700; }
    KivoTextStyle displayLarge() const { return typography().displayLarge(); }
    KivoTextStyle displayMedium() const { return typography().displayMedium(); }
    KivoTextStyle displaySmall() const { return typography().displaySmall(); }
    KivoTextStyle headlineLarge() const { return typography().headlineLarge(); }
    KivoTextStyle headlineMedium() const { return typography().headlineMedium(); }
    KivoTextStyle headlineSmall() const { return typography().headlineSmall(); }
    KivoTextStyle titleLarge() const { return typography().titleLarge(); }
    KivoTextStyle titleMedium() const { return typography().titleMedium(); }
    KivoTextStyle titleSmall() const { return typography().titleSmall(); }
    KivoTextStyle labelLarge() const { return typography().labelLarge(); }
    KivoTextStyle labelMedium() const { return typography().labelMedium(); }
    KivoTextStyle labelSmall() const { return typography().labelSmall(); }
    KivoTextStyle bodyLarge() const { return typography().bodyLarge(); }
    KivoTextStyle bodyMedium() const { return typography().bodyMedium(); }
    KivoTextStyle bodySmall() const { return typography().bodySmall(); }

    // Keeps the preferences store for the stored appearance; until then reads give
    // System and writes are skipped.
    static QCoro::Task<void> initialize();
    static ThemeMode themeMode();
    static QCoro::Task<void> saveThemeMode(ThemeMode mode);
    // Forgets the store handle (a test's fresh start).
    static void resetForTests();

    static constexpr const char* kThemeModeKey = "__theme_mode__";

signals:
    void themeChanged();

private:
    void applyFontChoice();

    ThemeMode mode_ = ThemeMode::System;
    static bool storeLoaded_;
};
