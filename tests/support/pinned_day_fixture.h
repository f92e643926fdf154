#pragma once

#include <functional>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "list_page_fixture.h"

// The list pages' backend and local database on a pinned moment (Wednesday 12 March
// 2025 at noon unless a fixture names its own), with the interface texts loaded;
// screenshots in English and a second language, the second ones dark. The language
// and theme go back to English and light afterwards.
class PinnedDayPageTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped()) return;
        Clock::install(std::make_unique<FixedClock>(pinnedMoment()));
        runTask(FFLocalizations::initialize());
    }
    void TearDown() override {
        Clock::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
        ListPageTest::TearDown();
    }

    virtual QDateTime pinnedMoment() const { return QDateTime(QDate(2025, 3, 12), QTime(12, 0)); }

    // `<folder>/<name>_<language>[_dark].png` for English and `second`.
    void screenshotsInTwoLanguages(const QString& folder, const QString& name, const std::function<void()>& show,
                                   const QString& second) {
        for (const QString& language : {QStringLiteral("en"), second}) {
            const bool dark = language == second;
            LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            show();
            screenshot(folder + "/" + name + "_" + language + (dark ? "_dark" : "") + ".png");
        }
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
    }
};
