#include <QQuickItem>
#include <gtest/gtest.h>

#include "kivo/internationalization/ff_localizations.h"
#include "qml_test_helper.h"

// The language drop-down of the welcome page is 180 wide: every language's own name
// shows whole in it, the longest a little smaller rather than cut.
TEST(LanguageSelectorFit, EveryLanguageNameShowsWholeInTheWelcomePageBox) {
    for (const QString& code : FFLocalizations::languages()) {
        SCOPED_TRACE(code.toStdString());
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/component/common/language_selector/KivoLanguageSelector.qml"),
                             {{"languages", FFLocalizations::languages()}, {"currentLanguage", code},
                              {"width", 180}, {"height", 40}},
                             {180, 40}))
            << qml.errors().toStdString();
        QQuickItem* text = qml.find(QStringLiteral("languageComboText"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->property("text").toString().isEmpty());
        EXPECT_FALSE(text->property("truncated").toBool()) << text->property("text").toString().toStdString();
        EXPECT_GE(text->property("font").value<QFont>().pixelSize(), 11);
    }
}
