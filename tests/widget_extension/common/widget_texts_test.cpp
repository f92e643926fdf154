/*
 * Checks the widget's translations in two steps. The first test reads the JSON tables straight
 * from the source tree and compares each with the English one, key by key. The second goes through
 * a widget store and a device locale to see which table is chosen, telling the tables apart by the
 * words they return.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/common/widget_texts.h"

namespace {

QJsonObject tableOf(const QString& code) {
    // The macro is a string literal joined to the path at compile time, so the source tree must be
    // there when the test runs.
    QFile file(QStringLiteral(DOVRA_SOURCE_DIR "/widget_extension/strings/%1/widget_strings.json").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every language has every key, with the same placeholders as the English text.
TEST(WidgetTexts, EveryTableHasEveryKeyWithItsPlaceholders) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const QJsonObject english = tableOf(QStringLiteral("en"));
    // A file that cannot be read or parsed gives an empty object, and the loops below would then
    // have nothing to compare; this stops the test first.
    ASSERT_GT(english.size(), 40);
    for (const QString& code : WidgetTexts::languageCodes()) {
        const QJsonObject table = tableOf(code);
        // Equal sizes, together with a text for each English key, leave no room for extra keys.
        EXPECT_EQ(table.size(), english.size()) << code.toStdString();
        for (auto it = english.begin(); it != english.end(); ++it) {
            // A missing key or a value that is not text gives an empty string here, so both fail
            // the next check.
            const QString text = table.value(it.key()).toString();
            EXPECT_FALSE(text.isEmpty()) << code.toStdString() << " " << it.key().toStdString();
            auto marks = [&](const QString& s) {
                QStringList found;
                for (auto m = placeholder.globalMatch(s); m.hasNext();) found << m.next().captured();
                // Sorting lets a translation change the word order: %2 before %1 still matches %1
                // before %2. Repeats are kept, so a placeholder used twice must appear twice in
                // both.
                found.sort();
                return found;
            };
            EXPECT_EQ(marks(text), marks(it.value().toString())) << code.toStdString() << " " << it.key().toStdString();
        }
    }
}

struct LanguageCase {
    const char* stored;  // nullptr: no key
    QLocale device;
    const char* key;
    const char* text;
};

// The app's choice when it names one of the ten folders; else the device language;
// else English; a key no table has is itself.
TEST(WidgetTexts, ChoosesTheAppsLanguageThenTheDevices) {
    // The stored code must match a folder name exactly: zh-Hans with a hyphen, VI in capitals and
    // ../en all fall through to the Spanish device. Stored de has no table, so the Korean device
    // decides, and a German device ends at English. Chinese devices are split by territory, with
    // Taiwan getting 餘額 and China 余额.
    const LanguageCase cases[] = {
        {"vi", QLocale(QLocale::English), "widget_income", "Thu nhập"},
        {"zh_Hant", QLocale(QLocale::English), "widget_income", "收入"},
        {"zh_Hant", QLocale(QLocale::English), "widget_budget_title", "預算"},
        {"", QLocale(QLocale::French), "widget_balance", "Solde"},
        {nullptr, QLocale(QLocale::Japanese), "widget_balance", "残高"},
        {"de", QLocale(QLocale::Korean), "widget_balance", "잔액"},
        {"zh-Hans", QLocale(QLocale::Spanish), "widget_balance", "Saldo"},
        {"../en", QLocale(QLocale::Spanish), "widget_balance", "Saldo"},
        {"VI", QLocale(QLocale::Spanish), "widget_balance", "Saldo"},
        {nullptr, QLocale(QLocale::German), "widget_balance", "Balance"},
        {nullptr, QLocale(QLocale::Chinese, QLocale::Taiwan), "widget_balance", "餘額"},
        {nullptr, QLocale(QLocale::Chinese, QLocale::China), "widget_balance", "余额"},
        {"id", QLocale(QLocale::English), "widget_no_such_key", "widget_no_such_key"},
    };
    for (const auto& c : cases) {
        WidgetStoreFolder store;
        store.signIn();
        // A null code leaves the key unwritten, which is a different case from the empty text
        // stored by another row.
        if (c.stored) store.write(WidgetKeys::language, QString::fromLatin1(c.stored));
        EXPECT_EQ(store.read(c.device).texts.localizedWidgetString(QString::fromLatin1(c.key)), QString::fromUtf8(c.text))
            << (c.stored ? c.stored : "(none)") << " on " << c.device.name().toStdString();
    }
    // This lookup needs no store: it takes the English text as its key and follows the device
    // language alone.
    EXPECT_EQ(WidgetTexts::deviceText(QStringLiteral("Select Wallet"), QLocale(QLocale::Korean)), QStringLiteral("지갑 선택"));
}

}  // namespace
