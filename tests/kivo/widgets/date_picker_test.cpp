/*
 * Drives the date picker through a QML harness, finding its parts by object name, and then checks
 * the month header text of DateText by itself. A test opens the popup with openOn(), taps cells
 * and arrows, and reads the picked day from the window's finishedDay property. Presenter and
 * locale are shared by the whole process, so the fixture resets both after each test.
 */
#include <QDate>
#include <QQuickItem>
#include <QSet>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/widgets/date_text.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The kit's date picker, offscreen: a grid of seven real columns whose days a tap
// picks, under a header in the locale's own year-month form.
class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPresenter::install(new AppPresenter(nullptr));
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/PopupsHarness.qml"))) << qml.errors().toStdString();
        picker = qml.window()->property("popups").toMap().value(QStringLiteral("datePicker")).value<QObject*>();
        // A failed assertion here keeps the test body from running, so the tests use picker
        // without checking it again.
        ASSERT_NE(picker, nullptr);
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        // One test switches to Japanese, and without this the tests after it would start in that
        // language.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    }

    // Opens the picker on the given day and waits up to two seconds for it to report itself
    // opened. The extra settling lets the layout come to rest before a test measures or taps
    // cells.
    void openOn(QDate day) {
        QMetaObject::invokeMethod(picker, "openOn", Q_ARG(QVariant, QVariant(QDateTime(day, QTime(0, 0)))));
        ASSERT_TRUE(waitUntil([&] { return picker->property("opened").toBool(); }, 2000));
        qml.settle(100);
    }

    QmlTestHelper qml;
    QObject* picker = nullptr;
};

TEST_F(DatePickerTest, DaysSitInSevenDistinctColumnsAndATapPicksTheDay) {
    openOn(QDate(2026, 12, 15));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("date-picker-en.png"))));
    EXPECT_EQ(qml.findShown(QStringLiteral("datePickerHeader"))->property("text").toString(), QStringLiteral("December 2026"));

    QSet<int> columns;
    QSet<int> rows;
    QRectF previous;
    for (int day = 1; day <= 31; ++day) {
        QQuickItem* cell = qml.findShown(QStringLiteral("datePickerDay_%1").arg(day));
        ASSERT_NE(cell, nullptr) << day;
        // Scene coordinates make the boxes comparable whatever parent each cell has.
        const QRectF box = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        EXPECT_GT(box.width(), 30) << day;
        // Edges are rounded to whole pixels, so that tiny layout differences do not count as
        // further columns or rows.
        columns.insert(qRound(box.left()));
        rows.insert(qRound(box.top()));
        // Day 1 has no box before it and a Monday starts a new row, so neither is compared with
        // the previous day.
        if (day > 1 && QDate(2026, 12, day).dayOfWeek() != Qt::Monday) {
            // Weeks start on Monday in every language: each other day sits right of the one before.
            EXPECT_GE(box.left(), previous.right() - 0.5) << day;
            EXPECT_DOUBLE_EQ(box.top(), previous.top()) << day;
        }
        previous = box;
    }
    // The weeks are 1-6, 7-13, 14-20, 21-27 and 28-31, which makes five rows.
    EXPECT_EQ(columns.size(), 7);
    EXPECT_EQ(rows.size(), 5);  // 1 December 2026 is a Tuesday

    qml.click(qml.findShown(QStringLiteral("datePickerDay_20")));
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }, 2000));
    // The list holds year, month and day, with months counted from 1.
    EXPECT_EQ(qml.window()->property("finishedDay").toList(), (QVariantList{2026, 12, 20}));
}

TEST_F(DatePickerTest, ArrowsStayPutAndTheHeaderFollowsTheLocale) {
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("ja")));
    openOn(QDate(2026, 12, 15));
    QQuickItem* header = qml.findShown(QStringLiteral("datePickerHeader"));
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("2026年12月"));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("date-picker-ja.png"))));

    // Repeated taps on the same spot keep paging, whatever the month's name.
    QQuickItem* next = qml.findShown(QStringLiteral("datePickerNext"));
    // The month's name changes width from page to page. The arrow's centre is noted once and must
    // be exactly the same after each tap.
    const QPointF spot = next->mapToScene(QPointF(next->width() / 2, next->height() / 2));
    for (int i = 0; i < 3; ++i) {
        qml.click(next);
        EXPECT_EQ(next->mapToScene(QPointF(next->width() / 2, next->height() / 2)), spot);
    }
    // Three taps from December 2026 pass the end of the year and reach March 2027.
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("2027年3月"));
    // The language changes while the popup is open, so the header has to update without being
    // opened again.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    qml.settle(50);
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("March 2027")) << "the header follows the language";
}

TEST_F(DatePickerTest, DaysAndMonthsOutsideTheFirstAndLastDatesCannotBeReached) {
    // A first date with a time of day still admits its own day.
    picker->setProperty("firstDate", QDateTime(QDate(2026, 12, 10), QTime(15, 30)));
    // This is the very start of 1 January, yet that day can still be picked below: a limit admits
    // its whole day.
    picker->setProperty("lastDate", QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    openOn(QDate(2026, 12, 15));
    QQuickItem* header = qml.findShown(QStringLiteral("datePickerHeader"));

    qml.click(qml.findShown(QStringLiteral("datePickerDay_9")));
    // A refused tap is recognised by the popup staying open, so a wrongly accepted one is given
    // time to start closing it.
    qml.settle(50);
    EXPECT_TRUE(picker->property("opened").toBool()) << "a day before the first date is not picked";
    qml.click(qml.findShown(QStringLiteral("datePickerPrevious")));
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("December 2026"));
    // The first tap leads to January 2027 and the second must have no effect.
    for (int i = 0; i < 2; ++i) qml.click(qml.findShown(QStringLiteral("datePickerNext")));
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("January 2027")) << "no month after the last date";
    qml.click(qml.findShown(QStringLiteral("datePickerDay_2")));
    qml.settle(50);
    EXPECT_TRUE(picker->property("opened").toBool()) << "a day after the last date is not picked";

    qml.click(qml.findShown(QStringLiteral("datePickerDay_1")));
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }, 2000));
    EXPECT_EQ(qml.window()->property("finishedDay").toList(), (QVariantList{2027, 1, 1}));

    // Opened again for the lower limit. The tap on the previous arrow must leave December showing,
    // so that day 10 is the first date itself, picked although that limit carries the time 15:30.
    openOn(QDate(2026, 12, 15));
    qml.click(qml.findShown(QStringLiteral("datePickerPrevious")));
    qml.click(qml.findShown(QStringLiteral("datePickerDay_10")));
    ASSERT_TRUE(waitUntil([&] { return !picker->property("visible").toBool(); }, 2000));
    EXPECT_EQ(qml.window()->property("finishedDay").toList(), (QVariantList{2026, 12, 10}));
}

TEST(DateText, YearMonthHeaderInEveryAppLanguage) {
    const QDate december(2026, 12, 15);
    const QMap<QString, QString> expected = {
        {"en", "December 2026"},  {"es", "diciembre de 2026"}, {"fr", "décembre 2026"},
        {"hi", "दिसंबर 2026"},     {"ja", "2026年12月"},        {"ko", "2026년 12월"},
        {"vi", "tháng 12 năm 2026"}, {"zh_Hans", "2026年12月"}, {"zh_Hant", "2026年12月"},
        {"id", "Desember 2026"},
    };
    DateText text;
    // The loop runs over the app's own language list, so a language added there without a line in
    // the table is compared with an empty string and fails.
    for (const QString& code : FFLocalizations::languages())
        EXPECT_EQ(text.format(QStringLiteral("yMMMM"), december, code), expected.value(code)) << code.toStdString();
}
