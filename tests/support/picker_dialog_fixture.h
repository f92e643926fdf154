#pragma once

#include <QQuickItem>

#include "app_state.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "zoned_clock_fixture.h"

// The period pickers and choosers in the presenter's own window, offscreen, in the
// English app language and the light theme, in the zone the test names, over a fresh
// app state for the choosers to write.
class PickerDialogTest : public ZonedClockTest {
protected:
    void SetUp() override {
        ZonedClockTest::SetUp();
        runTask(FFAppState::instance().initializePersistedState());
        AppPresenter::install(new AppPresenter(nullptr));
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PresenterHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::Light);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        AppPresenter::install(nullptr);
        ZonedClockTest::TearDown();
    }
    // Korean in the dark theme, for the second set of screenshots.
    void useKoreanDark() {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("ko")));
        KivoTheme::instance().setMode(KivoTheme::ThemeMode::Dark);
    }
    QQuickItem* shown(const QString& name) {
        qml.settle(100);
        return qml.findShown(name);
    }
    QString navLabel() { return shown(QStringLiteral("pickerNavLabel"))->property("text").toString(); }
    // A named item's child's property, such as a day label's "dimmed".
    QVariant childProperty(const QString& item, const QString& child, const char* property) {
        QQuickItem* found = shown(item);
        if (!found) return {};
        auto* inner = child.isEmpty() ? found : found->findChild<QQuickItem*>(child);
        return inner ? inner->property(property) : QVariant();
    }
    bool dialogOpen() { return AppPresenter::instance().currentView() != nullptr; }
    QmlTestHelper qml;
};
