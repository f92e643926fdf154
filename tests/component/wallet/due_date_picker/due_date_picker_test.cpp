/*
 * Checks the due-day picker at three levels: the ordinal text of a day number, the state object
 * driven directly, and the QML card loaded in a popup harness. A day goes in through open or show,
 * and comes out through the onDaySelected callback or the daySelected signal once confirmed. The
 * app language is held by a shared instance, so the card test sets it back to English when its
 * loop is done.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

#include "popup_harness.h"
#include "component/wallet/due_date_picker/due_date_picker_widget_state.h"
#include "component/wallet/due_date_picker/ordinal_day_of_month.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "screenshot_path.h"

namespace {

TEST(DueDatePicker, OrdinalDays) {
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 do not; a rule
    // that looked at the last digit alone would fail here.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& [day, text] : cases) EXPECT_EQ(ordinalDayOfMonth(day), text);
}

TEST(DueDatePicker, WheelOfThirtyOneRowsAndConfirmWaitsForTheCaller) {
    DueDatePickerWidgetState picker;
    ASSERT_EQ(picker.rows().size(), 31);
    EXPECT_EQ(picker.rows().first(), "1st");
    // A row's index is its day minus one, so index 29 is the 30th. Day 31 has a label of its own
    // on the wheel, although ordinalDayOfMonth(31) gives "31st".
    EXPECT_EQ(picker.rows()[29], "30th");
    EXPECT_EQ(picker.rows().last(), "Last day");

    // No value, and the values just outside 1 to 31 on either side, all open on day 1.
    for (const QVariant& none : {QVariant(), QVariant(0), QVariant(32)}) {
        picker.open(none);
        EXPECT_EQ(picker.selectedDay(), 1);
    }
    picker.open(31);
    QList<int> handed;
    bool callerDone = false;
    // The task sleeps before it sets callerDone, so the flag is true after confirm() only if
    // confirm() awaited this task to its end instead of just starting it.
    picker.onDaySelected = [&](int day) -> QCoro::Task<void> {
        handed.append(day);
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        callerDone = true;
    };
    QSignalSpy closed(&picker, &DueDatePickerWidgetState::closeRequested);
    runTask(picker.confirm());
    EXPECT_EQ(handed, QList<int>{31});
    EXPECT_TRUE(callerDone);
    EXPECT_EQ(closed.count(), 1);

    picker.setSelectedDay(15);
    picker.setSelectedDay(32);  // no such row
    // The refused 32 leaves 15 selected, and a second confirm hands over that day.
    runTask(picker.confirm());
    EXPECT_EQ(handed.last(), 15);
}

TEST(DueDatePicker, CardInEnglishAndVietnamese) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("vi")}) {
        LocalizationsScope::instance().setAppLanguage(language);
        PopupHarness harness;
        ASSERT_TRUE(harness.load()) << harness.page.errors().toStdString();
        QObject* card = harness.make("component/wallet/due_date_picker/DueDatePickerWidget.qml");
        ASSERT_TRUE(card) << harness.page.errors().toStdString();
        QMetaObject::invokeMethod(card, "show", Q_ARG(QVariant, 31), Q_ARG(QVariant, QVariant()));
        harness.page.settle(500);
        // The texts are collected while the card is open, before the confirm click, and compared
        // further down.
        const QStringList texts = QmlTestHelper::visibleTexts(harness.page.window()->contentItem());
        ASSERT_TRUE(harness.page.saveScreenshot(testScreenshotPath("due_date_picker/due_day_" + language + ".png")));
        auto* picker = qvariant_cast<DueDatePickerWidgetState*>(card->property("pickerState"));
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->selectedDay(), 31);
        QSignalSpy selected(picker, &DueDatePickerWidgetState::daySelected);
        harness.page.click(harness.page.findShown("dueDateConfirm"));
        ASSERT_TRUE(waitUntil([&] { return selected.count() == 1; }));
        EXPECT_EQ(selected.first().first().toInt(), 31);
        if (language == "vi") {
            EXPECT_TRUE(texts.contains("Ngày cuối tháng")) << texts.join(" | ").toStdString();
            EXPECT_TRUE(texts.contains("1st") || texts.contains("29th")) << "day rows stay in English digits";
        } else {
            EXPECT_TRUE(texts.contains("Last day")) << texts.join(" | ").toStdString();
        }
    }
    LocalizationsScope::instance().setAppLanguage("en");
}

}  // namespace
