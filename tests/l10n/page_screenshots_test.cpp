#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <iostream>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/internationalization/translations_catalogue.h"
#include "platform/reduce_motion/reduce_motion.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// Renders pages offscreen in every language, writes a screenshot of each for a look by
// eye, and fails on any visible text that does not fit the box the page gives it.
namespace {

struct PageUnderTest {
    const char* name;
    const char* url;
};

const PageUnderTest kPages[] = {
    {"welcome", "qrc:/qt/qml/Dovra/auth/welcome/WelcomeWidget.qml"},
    {"login", "qrc:/qt/qml/Dovra/auth/login/LoginWidget.qml"},
    {"create_account", "qrc:/qt/qml/Dovra/auth/create_account/CreateAccountWidget.qml"},
    {"ai_connect", "qrc:/qt/qml/Dovra/app_pages/settings/ai_connect/AiConnectWidget.qml"},
    {"back_tap_onboarding", "qrc:/qt/qml/Dovra/app_pages/settings/back_tap_onboarding/BackTapOnboardingWidget.qml"},
};

// Qt's own values of Text.elide and Text.wrapMode.
constexpr int kElideNone = 3;
constexpr int kNoWrap = 0;

QString describe(QQuickItem* text, const char* fault) {
    return QStringLiteral("%1 (%2): \"%3\" implicit %4 x %5, box %6 x %7")
        .arg(QLatin1String(fault), text->objectName(), text->property("text").toString())
        .arg(text->implicitWidth(), 0, 'f', 0)
        .arg(text->implicitHeight(), 0, 'f', 0)
        .arg(text->width(), 0, 'f', 0)
        .arg(text->height(), 0, 'f', 0);
}

// A text overflows when it is wider than its box with nothing to cut or wrap it, when a
// wrapped text is taller than a box of fixed height, when it was cut (elided or lines
// dropped), or when it reaches past the window's edge.
void collectTextFaults(QQuickItem* item, const QSizeF& window, QStringList& faults) {
    if (!item->isVisible() || item->opacity() <= 0.0) return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() && item->width() > 0) {
        const int elide = item->property("elide").toInt();
        const int wrap = item->property("wrapMode").toInt();
        const qreal contentHeight = item->property("contentHeight").toReal();
        if (elide == kElideNone && wrap == kNoWrap && item->implicitWidth() > item->width() + 1.0) {
            faults.append(describe(item, "wider than its box"));
        } else if (wrap != kNoWrap && item->height() > 0 && contentHeight > item->height() + 1.0) {
            faults.append(describe(item, "taller than its box"));
        }
        if (item->property("truncated").toBool()) faults.append(describe(item, "cut short"));
        const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, qMin(item->width(), item->implicitWidth()), 1));
        if (onScreen.left() < -1.0 || onScreen.right() > window.width() + 1.0) {
            faults.append(describe(item, "past the window's edge"));
        }
    }
    for (QQuickItem* child : item->childItems()) collectTextFaults(child, window, faults);
}

class PageScreenshotsTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
        // Typed and animated texts show in full at once, so every screenshot holds the whole text.
        ReduceMotion::instance().setEnabled(true);
    }
    void TearDown() override {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        DataRootTest::TearDown();
    }
};

}  // namespace

TEST_F(PageScreenshotsTest, EveryPageFitsItsTextsInEveryLanguage) {
    for (const QString& code : TranslationsCatalogueData::languageCodes()) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(code));
        for (const PageUnderTest& page : kPages) {
            SCOPED_TRACE(code.toStdString() + " " + page.name);
            QmlTestHelper qml;
            ASSERT_TRUE(qml.load(QString::fromLatin1(page.url))) << qml.errors().toStdString();
            qml.settle(300);
            const QString path = testScreenshotPath(QStringLiteral("l10n/%1_%2.png").arg(QLatin1String(page.name), code));
            EXPECT_TRUE(qml.saveScreenshot(path)) << path.toStdString();
            std::cout << "[screenshot] " << path.toStdString() << std::endl;
            QStringList faults;
            collectTextFaults(qml.window()->contentItem(), qml.window()->size(), faults);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}
