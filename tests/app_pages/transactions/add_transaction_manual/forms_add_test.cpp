/*
 * Drives the manual transaction form through its real input fields and then checks what reached
 * the backend, the app state and the analytics records. A test opens the page, starts watching the
 * form's closed() signal, fills the fields and presses save. The close signal tells whether the
 * form took the save as done, and rows read back from the backend tell what was written. The
 * refused and failed saves check the reverse: the form stays open and the row count doesn't move.
 * The order matters, because the spy attaches to the form state that is current when watchClose()
 * runs.
 */
#include "forms_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>

#include "backend/schema/structs/category_data_struct.h"
#include "analytics_watch.h"
#include "backend/supabase/database/tables/profile.h"
#include "product_analytics.h"
#include "screenshot_path.h"

namespace {

const QString kAddPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_manual/AddTransactionManualWidget.qml");

// Adds the opening category and the close watch to FormsTest. The tests rely on the base for the
// page, the current formState, the backend and the ids of the wallet, user and categories.
class AddFormTest : public FormsTest {
protected:
    // Opens the form as the transactions tab does: with the wallet's first category.
    void openWith(const QString& title, const QString& type) {
        CategoryDataStruct category;
        category.title = title;
        // value() gives 0 for a title that isn't in categoryIds, so a misspelt title opens the
        // form with category id 0 instead of failing here.
        category.id = categoryIds.value(title);
        category.type = type;
        openPage(kAddPage, {{"category", category.serialize()}});
    }
    // Types into the fields instead of setting properties on the state, so the bindings between
    // the view and the form are tested too. Either text may be empty, which the refusal cases use.
    void fill(const QString& item, const QString& amount) {
        typeInto(QStringLiteral("itemFieldInput"), item);
        typeInto(QStringLiteral("commaTextField"), amount);
    }
    // Stays false while no spy exists, so a test that forgets watchClose() can't pass an
    // expectation that the form closed, but would pass one that it stayed open.
    bool closed() const { return closedSpy && closedSpy->count() > 0; }
    // Call it after the page is opened and before the save: the spy binds to the present formState
    // and counts only later signals. A test that opens several forms has to call it again for
    // each, which also drops the count of the form before.
    void watchClose() { closedSpy = std::make_unique<QSignalSpy>(formState, SIGNAL(closed())); }

    std::unique_ptr<QSignalSpy> closedSpy;
};

}  // namespace

TEST_F(AddFormTest, AddsAnExpenseInTheWalletCurrency) {
    openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
    watchClose();
    const int before = inputRows().size();
    fill(QStringLiteral("Sandwich"), QStringLiteral("1234.5"));
    typeInto(QStringLiteral("noteFieldInput"), QStringLiteral("  with tea  "));
    EXPECT_EQ(item(QStringLiteral("categoryTitle"))->property("text").toString(), QStringLiteral("Food"));
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("transaction-add-form.png"))));

    pressSave();
    ASSERT_TRUE(closed()) << "the form closes after the write";
    const QList<InputRow> rows = inputRows();
    ASSERT_EQ(rows.size(), before + 1);
    // The newest row is taken to be the last one, so these checks depend on inputRows() listing
    // rows in the order they were added.
    const QJsonObject row = rows.last().data();
    EXPECT_EQ(row["item"], "Sandwich");
    EXPECT_EQ(row["amount"].toDouble(), 1234.5);
    EXPECT_EQ(row["type"], "Expense");
    EXPECT_EQ(row["category_id"].toInteger(), categoryIds.value(QStringLiteral("Food")));
    EXPECT_EQ(row["wallet_id"].toInteger(), walletId);
    EXPECT_EQ(row["user_id"], userId);
    EXPECT_EQ(row["note"], "with tea") << "the note is trimmed";
    EXPECT_EQ(row["message_out"], "Manual entry");
    EXPECT_EQ(row["message_in"], "Manual Entry");
    // An entry in the wallet's own currency leaves the original currency null; the foreign entry
    // test below expects it to be filled.
    EXPECT_TRUE(row["original_currency"].isNull());
    EXPECT_TRUE(row["image_url"].isNull());
    EXPECT_EQ(rows.last().date()->date(), QDate::currentDate());
    // A successful save puts the shared amount text back to 0. After a failed write it keeps the
    // typed amount, as a later test checks.
    EXPECT_EQ(FFAppState::instance().amountText(), QStringLiteral("0"));
}

// Enters 10 EUR into wallets of other currencies. The row has to hold both sides: the converted
// amount in the wallet currency, and the typed amount with its currency and rate.
TEST_F(AddFormTest, ForeignEntryStoresTheWalletAmountBesideWhatWasTyped) {
    struct Case {
        QString walletCode;
        QString walletSymbol;
        QString typedRate;  // empty: the market rate
        double expectedAmount;  // < 0: computed from the market rate
    };
    // At the typed rate 1.1, 10 EUR become 11.0 USD. At 162.3456 they come to 1623.456, which is
    // stored as 1623 because yen have no decimals. The last case has no fixed result, as its rate
    // comes from the service.
    const Case cases[] = {
        {QStringLiteral("USD"), QStringLiteral("$"), QStringLiteral("1.1"), 11.0},
        {QStringLiteral("JPY"), QStringLiteral("¥"), QStringLiteral("162.3456"), 1623.0},  // whole yen
        {QStringLiteral("USD"), QStringLiteral("$"), QString(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walletCode.toStdString() + " " + c.typedRate.toStdString());
        // The wallet is set before the form opens, so each form starts out with that case's
        // currency.
        useWallet(walletId, c.walletCode, c.walletSymbol);
        openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
        watchClose();
        // The amount stays empty until EUR is chosen, so the 10 typed further down is entered as
        // euros.
        fill(QStringLiteral("Museum"), QString());
        tap(QStringLiteral("currencyChip"));
        tap(QStringLiteral("currencyRow_EUR"));
        typeInto(QStringLiteral("commaTextField"), QStringLiteral("10"));
        EXPECT_EQ(item(QStringLiteral("currencyChipCode"))->property("text").toString(), QStringLiteral("EUR"));
        EXPECT_TRUE(item(QStringLiteral("conversionLine"))->isVisible());
        const std::optional<double> market = ExchangeRateService::instance().rate(QStringLiteral("EUR"), c.walletCode);
        ASSERT_TRUE(market) << "the backend seeds the rates";
        double rate = *market;
        // A typed rate replaces the market rate in the expectations as well, and the description
        // line has to say that the rate is the user's own.
        if (!c.typedRate.isEmpty()) {
            tap(QStringLiteral("changeRateLink"));
            typeInto(QStringLiteral("rateField"), c.typedRate);
            tap(QStringLiteral("rateSaveButton"));
            rate = c.typedRate.toDouble();
            EXPECT_TRUE(item(QStringLiteral("conversionDescription"))->property("text").toString().startsWith(QStringLiteral("Your rate: ")));
        }
        if (c.walletCode == QStringLiteral("USD") && c.typedRate.isEmpty()) {
            ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("transaction-add-form-foreign.png"))));
        }

        pressSave();
        ASSERT_TRUE(closed());
        const QJsonObject row = inputRows().last().data();
        // Uses the service's own rounding for the market case, so the expectation follows whatever
        // rate is seeded. The multiplication is by the 10 that was typed.
        const double expected = c.expectedAmount >= 0 ? c.expectedAmount : ExchangeRateService::roundFor(c.walletCode, 10 * rate);
        EXPECT_DOUBLE_EQ(row["amount"].toDouble(), expected);
        EXPECT_DOUBLE_EQ(row["original_amount"].toDouble(), 10.0);
        EXPECT_EQ(row["original_currency"], "EUR");
        // The rate is stored unrounded: for the yen case the row keeps 162.3456 although the
        // amount was rounded to 1623.
        EXPECT_DOUBLE_EQ(row["exchange_rate"].toDouble(), rate);
    }
}

TEST_F(AddFormTest, IncompleteFormsAreRefusedWithAMessageAndWriteNothing) {
    struct Case {
        const char* what;
        QString category;  // the opening category; empty: none
        QString categoryType;
        QString item;
        QString amount;
        std::function<void()> before;
        QString fieldMessage;  // on the item or amount field
        QString notice;        // the notice dialog's title
    };
    // These steps run after the fields are filled and just before the save, so they spoil a form
    // that would otherwise be complete.
    auto tapIncome = [this] { tap(QStringLiteral("typeChipIncome")); };
    auto noWallet = [this] { useWallet(0, QStringLiteral("USD"), QStringLiteral("$")); };
    const Case cases[] = {
        {"zero amount", "Food", "Expense", "Tea", "0", {}, "Enter an amount above zero.", {}},
        {"empty item", "Food", "Expense", "", "5", {}, "Item must not be empty!", {}},
        {"no category", {}, {}, "Tea", "5", {}, {}, "Choose a category for this transaction."},
        {"type differs from the category", "Food", "Expense", "Tea", "5", tapIncome, {}, "Category not matched with transaction type!"},
        {"no type", "Food", "", "Tea", "5", {}, {}, "Choose Expense or Income for this transaction."},
        {"no wallet", "Food", "Expense", "Tea", "5", noWallet, {}, "Choose a wallet for this transaction."},
    };
    // Counted once for the whole table: no case may add a row, so the total must be the same after
    // the last one. The closed() check inside the loop names the case that got through.
    const int before = inputRows().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the real wallet back for each case, so that a step which switches to wallet 0 can't
        // affect a case that follows it.
        useWallet(walletId, QStringLiteral("USD"), QStringLiteral("$"));
        if (c.category.isEmpty())
            openPage(kAddPage, {});
        else
            openWith(c.category, c.categoryType);
        watchClose();
        fill(c.item, c.amount);
        if (c.before) c.before();
        pressSave();
        if (!c.fieldMessage.isEmpty()) {
            // The table doesn't say which field carries the message, so both errors are collected
            // and either may match.
            const QStringList shown{formState->property("itemError").toString(), formState->property("amountError").toString()};
            EXPECT_TRUE(shown.contains(c.fieldMessage)) << shown.join(" | ").toStdString();
        }
        // Compared for every case. Where a field message is expected the notice is a null string,
        // which equals an empty one, so a dialog appearing on top of the field error fails the
        // case.
        EXPECT_EQ(takeNotice(), c.notice);
        EXPECT_FALSE(closed());
    }
    EXPECT_EQ(inputRows().size(), before);
}

TEST_F(AddFormTest, AFailedWriteShowsTheErrorAndKeepsWhatWasTyped) {
    openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
    watchClose();
    fill(QStringLiteral("Dinner"), QStringLiteral("42"));
    const int before = inputRows().size();
    // The fault is set after the count is read and hits the next save only: the second press below
    // succeeds with nothing reset in between.
    injectFault(QStringLiteral("/rest/v1/input"), 500);

    pressSave();
    EXPECT_FALSE(closed());
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith(QStringLiteral("Failed to save: ")))
        << AppPresenter::instance().toastMessage().toStdString();
    // The typed amount survives the failure, which is what lets the second save succeed without
    // filling the form again.
    EXPECT_EQ(FFAppState::instance().amountText(), QStringLiteral("42"));
    EXPECT_EQ(inputRows().size(), before);

    pressSave();  // the backend answers again
    EXPECT_TRUE(closed());
    EXPECT_EQ(inputRows().size(), before + 1);
}

// The page reports the entry itself, once the write went through: nothing for a
// refused write, one event of the manual source with the entry's type after it.
TEST_F(AddFormTest, TheAddedEventFollowsOnlyASuccessfulWrite) {
    ProductAnalyticsOn analytics;
    AnalyticsWatch events;
    openWith(QStringLiteral("Salary"), QStringLiteral("Income"));
    watchClose();
    fill(QStringLiteral("Bonus"), QStringLiteral("300"));
    injectFault(QStringLiteral("/rest/v1/input"), 500);

    pressSave();
    ASSERT_FALSE(closed());
    EXPECT_EQ(events.count(QStringLiteral("transaction_added"), AnalyticsChannel::Product), 0);

    pressSave();
    ASSERT_TRUE(closed());
    // The count covers both presses, since the records aren't cleared between them. An event sent
    // for the refused write would make it 2.
    ASSERT_EQ(events.count(QStringLiteral("transaction_added"), AnalyticsChannel::Product), 1);
    for (const AnalyticsRecord& r : events.records) {
        // Other events may be recorded along the way, so only those with this name are checked for
        // their parameters.
        if (r.name != u"transaction_added") continue;
        EXPECT_EQ(r.parameters.value("source"), "manual");
        EXPECT_EQ(r.parameters.value("type"), "Income");
    }
}

TEST_F(AddFormTest, AttachedReceiptIsUploadedUnderTheUserAndSavedWithTheRow) {
    // A real image file is written first, so the form has something it can read and upload.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = QDir(root()).filePath(QStringLiteral("receipt.png"));
    ASSERT_TRUE(picture.save(picturePath));

    openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
    watchClose();
    fill(QStringLiteral("Market"), QStringLiteral("7"));
    tap(QStringLiteral("attachTile"));
    // Each wait makes sure the sheet or file dialog has been requested before the test answers it
    // in the user's place.
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().sourceSheetOpen(); }));
    AppPresenter::instance().finishSourceSheet(0);  // the photo gallery
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }));
    AppPresenter::instance().finishFilePick(QUrl::fromLocalFile(picturePath));
    // The upload happens before the save. Once hasImage is true the address can be read, and the
    // row must later hold exactly that address.
    ASSERT_TRUE(waitUntil([&] { return formState->property("hasImage").toBool(); }, 10000));

    const QString url = formState->property("imageUrl").toString();
    EXPECT_TRUE(url.startsWith(backend.baseUrl() + QStringLiteral("/storage/v1/object/public/input-image/") + userId + "/"))
        << url.toStdString();
    QStringList stored;
    // Lists only files directly inside the user's folder, as the iterator isn't told to enter
    // subfolders. A file stored deeper or under another user would leave the count at 0.
    for (QDirIterator it(backend.dataDir() + QStringLiteral("/storage/input-image/") + userId, QDir::Files); it.hasNext();)
        stored << it.next();
    EXPECT_EQ(stored.size(), 1) << "the picture lands in the user's folder of the bucket";
    qml.settle(600);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("transaction-add-form-receipt.png"))));

    pressSave();
    ASSERT_TRUE(closed());
    EXPECT_EQ(inputRows().last().data()["image_url"], url);
}

// Each part of the form announces its own change: whatever property a step alters has
// its change signal fired (else the view would show the old value), and typing a note
// announces nothing but the note.
TEST_F(AddFormTest, EachStepAnnouncesThePropertiesItAlters) {
    openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
    const QMetaObject* meta = formState->metaObject();
    // Calls a method of the form by name, so the argument types must match its signature. The
    // assertion returns from this lambda only; a failed call is recorded and the test goes on.
    auto call = [&](const char* method, auto... args) {
        ASSERT_TRUE(QMetaObject::invokeMethod(formState, method, args...)) << method;
    };
    const QVariantMap salary{{"title", "Salary"}, {"id", 9001}, {"type", "Income"}};
    const QVariantMap bonus{{"title", "Bonus"}, {"id", 77}};
    // The steps run in this order on one form and build on each other. The rate is chosen once a
    // foreign currency is set, and clearing the subcategory alters something only because an
    // earlier step chose one.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"item", [&] { typeInto(QStringLiteral("itemFieldInput"), QStringLiteral("Lunch")); }},
        {"amount", [&] { typeInto(QStringLiteral("commaTextField"), QStringLiteral("12.5")); }},
        {"type", [&] { call("setTransactionType", Q_ARG(QString, QStringLiteral("Income"))); }},
        {"category", [&] { call("categoryChosen", Q_ARG(QVariantMap, salary)); }},
        {"subcategory", [&] { call("subcategoryChosen", Q_ARG(QVariantMap, bonus)); }},
        {"date", [&] { call("datePickerClosedOn", Q_ARG(int, 2025), Q_ARG(int, 3), Q_ARG(int, 14)); }},
        {"currency", [&] { call("entryCurrencyPicked", Q_ARG(QString, QStringLiteral("EUR"))); }},
        {"rate", [&] { call("rateChosen", Q_ARG(QVariant, 1.25), Q_ARG(bool, false)); }},
        {"no subcategory", [&] { call("clearSubcategory"); }},
        {"note", [&] { typeInto(QStringLiteral("noteFieldInput"), QStringLiteral("with a friend")); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        QVariantMap before;
        // Keyed by signal signature, since several properties may share one change signal. Values
        // and spies are made anew for each step, so signals from earlier steps don't count.
        std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Properties without a change signal are left out in both loops, as there is nothing
            // to watch for them.
            if (!property.hasNotifySignal()) continue;
            before.insert(QString::fromLatin1(property.name()), property.read(formState));
            const QByteArray signal = property.notifySignal().methodSignature();
            // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature;
            // QSignalSpy expects it when given a string.
            if (!spies.count(signal))
                spies[signal] = std::make_unique<QSignalSpy>(formState, ("2" + signal).constData());
        }
        step();
        // Gives changes that arrive through the event loop time to land before the signals and
        // values are compared.
        qml.settle(50);
        QStringList fired;
        for (const auto& [signal, spy] : spies)
            if (spy->count() > 0) fired.append(QString::fromLatin1(signal));
        int altered = 0;
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.hasNotifySignal() || property.read(formState) == before.value(QString::fromLatin1(property.name())))
                continue;
            ++altered;
            EXPECT_GT(spies[property.notifySignal().methodSignature()]->count(), 0)
                << property.name() << " changed unannounced";
        }
        // Guards against a step that does nothing, which would otherwise pass because no property
        // changed.
        EXPECT_GT(altered, 0) << "the step changes the form";
        // Only the note step is held to an exact list. The others may fire signals for properties
        // that kept their value. The name is wrapped in a QByteArray so that text is compared, not
        // pointers.
        if (QByteArray(name) == "note") EXPECT_EQ(fired, QStringList{QStringLiteral("noteChanged()")});
    }
}

// The demo user last logged yesterday with a streak of 4: the first entry of today
// raises it to 5, a second form's entry the same day leaves it there.
TEST_F(AddFormTest, AnEntryOnANewDayRaisesTheStoredStreakOnce) {
    auto storedStreak = [] {
        // Reads the profile from the backend, not from app state. The query has no filter and
        // takes the first row, so at least one must exist; a null streak becomes -1, which matches
        // neither expected value.
        return runTask(ProfileTable().queryRows([](PostgrestQuery q) { return q; })).first().streakCount().value_or(-1);
    };
    ASSERT_EQ(storedStreak(), 4);
    for (const char* item : {"Breakfast", "Dinner"}) {
        openWith(QStringLiteral("Food"), QStringLiteral("Expense"));
        watchClose();
        qml.settle(300);  // the profile rows the streak is decided from arrive
        fill(QString::fromLatin1(item), QStringLiteral("9"));
        pressSave();
        ASSERT_TRUE(closed()) << item;
        EXPECT_EQ(storedStreak(), 5) << item;
    }
}
