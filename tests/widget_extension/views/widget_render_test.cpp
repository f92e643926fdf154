/*
 * Draws the widgets in memory and checks their size, the silence of their views and a few colours
 * and figures. A test fills a temporary store, wraps it in a scene request with a fixed time, zone
 * and appearance, turns the request into a timeline and draws the first entry. Most tests leave
 * those last steps to renderTo and so cover many combinations in loops; two also look into the
 * scene's model. The command line test runs the built program on the store's folder instead.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

#include "component/budget/widget_budget_sync/widget_budget_json.h"
#include "screenshot_path.h"
#include "widget_extension_fixture.h"
#include "widget_extension/budget/budget_figures.h"
#include "widget_extension/common/zone_calendar.h"
#include "widget_extension/views/widget_render.h"

namespace {

// A picture as the app stores it: a PNG data URL.
QString pictureDataUrl(QSize size, const std::function<void(QPainter&, QSize)>& draw) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; whatever the drawing does not
    // cover stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, size);
    // Drawing has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Shapes are placed by fractions of the size, so one drawing serves both the 170 by 170 and the
// 168 by 170 picture.
void drawIsland(QPainter& p, QSize s) {
    p.fillRect(QRect(QPoint(), s), QColor(120, 190, 230));
    p.setBrush(QColor(240, 215, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s.width() * 0.15, s.height() * 0.55, s.width() * 0.8, s.height() * 0.35));
    p.setBrush(QColor(70, 160, 80));
    p.drawEllipse(QRectF(s.width() * 0.5, s.height() * 0.35, s.width() * 0.3, s.height() * 0.3));
}

// The body keeps a margin of 8 pixels on each side, 78 pixels across in a 94 pixel picture. The
// eyes keep their 8 pixels at any size and only their places scale.
void drawMascot(QPainter& p, QSize s) {
    p.setBrush(QColor(255, 150, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 8, s.width() - 16, s.height() - 16));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(s.width() * 0.35, s.height() * 0.4, 8, 8));
    p.drawEllipse(QRectF(s.width() * 0.58, s.height() * 0.4, 8, 8));
}

// The data a widget is drawn from.
enum class Data { SignedOut, Empty, Filled };

// The states build on each other: signed out stores just the language, empty adds the sign-in and
// an empty budget list, and filled adds the sign-in, the figures and three budgets. All of it goes
// to the store in one write.
void fill(const WidgetStoreFolder& store, Data data, const QString& language) {
    WidgetStore::Batch batch;
    batch.set(WidgetKeys::language, language);
    if (data != Data::SignedOut) batch.set(WidgetKeys::authStatus, QStringLiteral("logged_in"));
    if (data == Data::Empty) batch.set(WidgetKeys::budgets, QStringLiteral("[]"));
    if (data == Data::Filled) {
        // The balance is not income minus expense, which would be 2349.75. A widget that worked it
        // out itself would fail the test that expects -$1,234.5. The three budget ratios, 0.68,
        // 0.88 and 1.2, run from well within the amount to past it.
        batch.set(WidgetKeys::income, 4200.0)
            .set(WidgetKeys::expense, 1850.25)
            .set(WidgetKeys::balance, -1234.5)
            .set(WidgetKeys::currencySymbol, QStringLiteral("$"))
            .set(WidgetKeys::lastUpdate, QStringLiteral("1714644000000"))
            .set(WidgetKeys::walletMode, QStringLiteral("single"))
            .set(WidgetKeys::walletNames, QStringLiteral("Everyday Cash"))
            .set(WidgetKeys::budgetsUpdated, QStringLiteral("1714644000000"))
            .set(WidgetKeys::budgets,
                 QStringLiteral(R"([{"id":1,"title":"Groceries","amount":500,"spent":340,"ratio":0.68,"symbol":"$",)"
                                R"("recurrence":"monthly","wallet":"Cash","start":0,"end":0},)"
                                R"({"id":2,"title":"Eating out","amount":200,"spent":176,"ratio":0.88,"symbol":"$",)"
                                R"("recurrence":"weekly","wallet":"Cash","start":0,"end":0},)"
                                R"({"id":3,"title":"Transport","amount":150,"spent":180,"ratio":1.2,"symbol":"$",)"
                                R"("recurrence":"monthly","wallet":"","start":0,"end":0}])"));
    }
    store.write(batch);
}

void saveIslandPictures(const WidgetStoreFolder& store) {
    WidgetStore writer(store.folder());
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure ends the helper but not the test that called it.
    ASSERT_TRUE(writer.savePicture(WidgetKeys::islandSmallPath, pictureDataUrl({170, 170}, drawIsland)));
    ASSERT_TRUE(writer.savePicture(WidgetKeys::islandMediumPath, pictureDataUrl({168, 170}, drawIsland)));
    for (const auto key : {WidgetKeys::islandDovraWaitPath, WidgetKeys::islandDovraHappyPath,
                           WidgetKeys::islandDovraWorriedPath, WidgetKeys::islandDovraSleepyPath})
        ASSERT_TRUE(writer.savePicture(key, pictureDataUrl({94, 94}, drawMascot)));
}

SceneRequest requestFor(const WidgetStoreFolder& store, const QString& kind, WidgetFamily family,
                        WidgetAppearance appearance, const QDateTime& now = at("2024-05-02T10:00:00Z")) {
    return {kind, family, std::nullopt, store.source(), now, berlin(), appearance, false};
}

QString fileName(const QString& kind, const QString& family, const QString& data, WidgetAppearance a,
                 const QString& language) {
    // The part of the kind after its last dot begins the name, and a kind without a dot is used
    // whole. The filled medium DovraWidget in dark English becomes
    // widgets/DovraWidget_medium_filled_dark_en.png. All five parts must stay in the name, or one
    // combination would overwrite another.
    return QStringLiteral("widgets/%1_%2_%3_%4_%5.png")
        .arg(kind.section(u'.', -1), family, data, a == WidgetAppearance::Dark ? QStringLiteral("dark") : QStringLiteral("light"),
             language);
}

// The views' own warnings (a binding that fails, a type that does not load), caught
// while a test draws.
class ViewWarnings {
public:
    // The message handler and the list are shared by the whole process, so only one of these
    // objects should live at a time. Each starts with an empty list and puts the former handler
    // back when it goes. Meanwhile messages that do not mention the widget views are dropped, not
    // passed on.
    ViewWarnings() {
        caught().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.contains(QStringLiteral("qrc:/widget_views/"))) caught().append(message);
        });
    }
    ~ViewWarnings() { qInstallMessageHandler(previous_); }
    // The handler has to be a plain function and can capture nothing, so the messages are gathered
    // in a static list instead of a member.
    static QStringList& caught() {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler previous_;
};

// Drawn and checked in memory, then kept under screenshots/ to be looked at (never read
// back: other runs of the tests write the same files).
void renderTo(const SceneRequest& request, const QString& name) {
    // Must exist before the timeline is built and the scene drawn, or warnings from those steps
    // would go to the former handler and be missed.
    const ViewWarnings warnings;
    const WidgetTimeline<WidgetScene> timeline = sceneTimeline(request);
    // Guards the call to first() below, which needs at least one entry. A failed ASSERT leaves
    // only this call, so the loops of the callers go on to the next picture, and the name tells
    // which one failed.
    ASSERT_FALSE(timeline.entries.isEmpty()) << name.toStdString();
    const QImage image = renderWidgetScene(timeline.entries.first(), request.family);
    ASSERT_EQ(image.size(), widgetFamilySize(request.family)) << name.toStdString();
    // EXPECT does not return, so a picture whose views gave warnings is still saved and can be
    // looked at.
    EXPECT_TRUE(ViewWarnings::caught().isEmpty()) << name.toStdString() << ": " << ViewWarnings::caught().join(u'\n').toStdString();
    image.save(testScreenshotPath(name), "PNG");
}

const WidgetAppearance kAppearances[] = {WidgetAppearance::Light, WidgetAppearance::Dark};
const QString kLanguages[] = {QStringLiteral("en"), QStringLiteral("ja")};

// Every kind in every family, signed out, empty and filled, light and dark, in English
// and Japanese.
TEST(WidgetRender, EveryKindFamilyAndDataState) {
    const std::pair<Data, QString> states[] = {
        {Data::SignedOut, QStringLiteral("signed_out")}, {Data::Empty, QStringLiteral("empty")},
        {Data::Filled, QStringLiteral("filled")}};
    const QString kinds[] = {QStringLiteral("DovraWidget"), QStringLiteral("DovraSummaryWidget"),
                             QStringLiteral("DovraBudgetWidget"), QStringLiteral("DovraAddTransactionWidget"),
                             kAddControlKind};
    for (const QString& language : kLanguages) {
        for (const auto& [data, dataName] : states) {
            // One store per language and state is filled once and then drawn by every kind, family
            // and appearance.
            WidgetStoreFolder store;
            fill(store, data, language);
            // The families come from familiesOfKind, so a family added to a kind is drawn here
            // without a change, but a new kind has to be added to the list above.
            for (const QString& kind : kinds)
                for (const QString& family : familiesOfKind(kind))
                    for (const WidgetAppearance a : kAppearances)
                        renderTo(requestFor(store, kind, *widgetFamilyNamed(family), a),
                                 fileName(kind, family, dataName, a, language));
        }
    }
}

// The island widget in each state, with and without a signed-in user and pictures.
TEST(WidgetRender, IslandInEachState) {
    struct State {
        const char* name;
        const char* lastLog;   // nullptr: never logged
        const char* snapshot;  // the snapshot's day
        bool holding;
        // Wall time in the zone of berlin(), written without an offset.
        const char* now;
    };
    // At the time of drawing the last log is one day back for "evening" and four days back for
    // "foggy". "brought" and "logged" differ only in the holding flag.
    const State states[] = {
        {"waiting", nullptr, nullptr, false, "2024-05-02T10:00:00"},
        {"evening", "2024-05-01", nullptr, false, "2024-05-02T21:00:00"},
        {"brought", "2024-05-02", "2024-05-02", true, "2024-05-02T10:00:00"},
        {"logged", "2024-05-02", "2024-05-02", false, "2024-05-02T10:00:00"},
        {"foggy", "2024-04-28", nullptr, false, "2024-05-02T10:00:00"},
    };
    for (const QString& language : kLanguages) {
        for (const State& s : states) {
            WidgetStoreFolder store;
            fill(store, Data::Filled, language);
            saveIslandPictures(store);
            WidgetStore::Batch batch;
            batch.set(WidgetKeys::islandItem, QStringLiteral("shell"));
            // A null pointer leaves the key unset instead of storing an empty text, so "waiting"
            // has no log day at all.
            if (s.lastLog) batch.set(WidgetKeys::islandLastLogDay, QString::fromLatin1(s.lastLog));
            if (s.snapshot) batch.set(WidgetKeys::islandSnapshotDay, QString::fromLatin1(s.snapshot));
            batch.set(WidgetKeys::islandHolding, s.holding);
            store.write(batch);
            // The first ten characters are the date and the time starts at index 11, past the T:
            // "2024-05-02T21:00:00" splits into 2024-05-02 and 21:00:00.
            const QDateTime now = ZoneCalendar::atWallTime(
                QDate::fromString(QString::fromLatin1(s.now).left(10), Qt::ISODate),
                QTime::fromString(QString::fromLatin1(s.now).mid(11), Qt::ISODate), berlin());
            for (const QString family : {QStringLiteral("small"), QStringLiteral("medium")})
                for (const WidgetAppearance a : kAppearances)
                    renderTo(requestFor(store, QStringLiteral("DovraIslandWidget"), *widgetFamilyNamed(family), a, now),
                             fileName(QStringLiteral("DovraIslandWidget"), family, QString::fromLatin1(s.name), a, language));
        }
        for (const Data data : {Data::SignedOut, Data::Empty}) {
            WidgetStoreFolder store;
            fill(store, data, language);  // signed in without pictures: the start message
            for (const WidgetAppearance a : kAppearances)
                renderTo(requestFor(store, QStringLiteral("DovraIslandWidget"), WidgetFamily::Medium, a),
                         fileName(QStringLiteral("DovraIslandWidget"), QStringLiteral("medium"),
                                  data == Data::SignedOut ? QStringLiteral("signed_out") : QStringLiteral("no_pictures"), a,
                                  language));
        }
    }
}

// The medium summary's balance is drawn in the appearance's primary text colour where
// the total stands: the trailing end of the balance row.
TEST(WidgetRender, MediumSummaryBalanceInThePrimaryTextColour) {
    for (const WidgetAppearance a : kAppearances) {
        WidgetStoreFolder store;
        fill(store, Data::Filled, QStringLiteral("en"));
        const WidgetTimeline<WidgetScene> timeline =
            sceneTimeline(requestFor(store, QStringLiteral("DovraWidget"), WidgetFamily::Medium, a));
        ASSERT_EQ(timeline.entries.size(), 1);
        EXPECT_EQ(timeline.entries[0].model.value(QStringLiteral("balance")).toString(), QStringLiteral("-$1,234.5"));
        // Without an alpha channel the pixels can be compared by red, green and blue alone.
        const QImage image = renderWidgetScene(timeline.entries[0], WidgetFamily::Medium).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        // Below the header, at the trailing margin, only the total is drawn in the primary
        // colour: income and expense have theirs, the update time is muted.
        const QColor primary = WidgetTextColors::primary(a);
        // In a medium image 364 wide this covers x from 268 to 347 and y from 60 to 149. QRect's
        // right() and bottom() are the last pixels inside, hence the <= in the loops. A change to
        // the layout that moves the total has to move this area too.
        const QRect total(image.width() - 16 - 80, 60, 80, 90);
        // Starts at the largest possible distance, 765, and drops to the smallest sum of the three
        // channel differences found.
        int closest = 255 * 3;
        for (int y = total.top(); y <= total.bottom(); ++y) {
            for (int x = total.left(); x <= total.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                closest = std::min(closest, std::abs(c.red() - primary.red()) + std::abs(c.green() - primary.green()) +
                                                std::abs(c.blue() - primary.blue()));
            }
        }
        // Smoothed edges of the digits blend with the background, so only the closest pixel
        // counts, and it may be off by 12 in total, such as 4 in each channel.
        EXPECT_LE(closest, 12) << "no pixel of the primary text colour at the total";
    }
}

// The render mode writes the PNG from the command line.
TEST(WidgetRender, CommandLineRenderWritesThePng) {
    WidgetStoreFolder store;
    fill(store, Data::Filled, QStringLiteral("en"));
    // The folder and the picture in it are removed when the test ends.
    const QTemporaryDir outDir;
    const QString out = outDir.filePath(QStringLiteral("budget.png"));
    QProcess program;
    // The arguments go to the program as a list without a shell, so the JSON needs no further
    // quoting. Its 3 is the id of the Transport budget in the filled data.
    program.start(QStringLiteral(DOVRA_WIDGETS_BINARY),
                  {QStringLiteral("render"), QStringLiteral("--kind"), QStringLiteral("DovraBudgetWidget"),
                   QStringLiteral("--family"), QStringLiteral("medium"), QStringLiteral("--appearance"),
                   QStringLiteral("dark"), QStringLiteral("--config"), QStringLiteral(R"({"budget":3})"),
                   QStringLiteral("--store"), store.folder(), QStringLiteral("--out"), out});
    // Waits up to 30 seconds; the result is also false when the program could not be started.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // A missing or unreadable file loads as a null image of size 0 by 0, so this also proves that
    // the PNG was written.
    EXPECT_EQ(QImage(out).size(), QSize(364, 170));
}

}  // namespace

// An income goal passed is good news, as the app shows it: the widget draws it as on
// track, without the alarm colour an expense budget over its amount gets. The budgets
// are stored by the app's own writer.
TEST(WidgetRender, AnIncomeGoalPastItsAmountIsNotAnAlarm) {
    // Builds a budget with a single category, whose type is what marks it as income or expense.
    auto record = [](qint64 id, const char* title, const char* categoryType, double amount, double spent) {
        BudgetMultiCatInputStruct b;
        b.budgetId = id;
        b.budgetTitle = QString::fromLatin1(title);
        b.budgetAmount = amount;
        b.inputSum = spent;
        b.currencySymbol = QStringLiteral("$");
        CategoryDataStruct category;
        category.title = QString::fromLatin1(title);
        category.type = QString::fromLatin1(categoryType);
        b.categoriesData = QList<CategoryDataStruct>{category};
        return b;
    };
    // Salary stands at 1.2 times its amount and Dining at 1.3, so both are past it and the
    // category type has to make the difference. Freelance, at 0.4, is an income goal not yet
    // reached.
    const QString stored = WidgetBudgetJson::listText(
        {record(1, "Salary", "Income", 3000, 3600), record(2, "Dining", "Expense", 200, 260),
         record(3, "Freelance", "Income", 1000, 400)},
        QStringLiteral("$"));
    for (const QString& language : kLanguages) {
        for (const WidgetAppearance a : kAppearances) {
            WidgetStoreFolder store;
            fill(store, Data::Empty, language);
            // Replaces the empty list that fill has just stored.
            store.write(WidgetKeys::budgets, stored);
            const SceneRequest request = requestFor(store, QStringLiteral("DovraBudgetWidget"), WidgetFamily::Medium, a);
            const WidgetTimeline<WidgetScene> timeline = sceneTimeline(request);
            ASSERT_EQ(timeline.entries.size(), 1);
            // Keyed by title, so the checks do not depend on the order of the rows. Two rows with
            // one title would merge and fail the size check.
            QHash<QString, QVariantMap> rows;
            for (const QVariant& row : timeline.entries[0].model.value(QStringLiteral("rows")).toList())
                rows.insert(row.toMap().value(QStringLiteral("title")).toString(), row.toMap());
            ASSERT_EQ(rows.size(), 3);
            const QColor alarm = BudgetColors::bar(BudgetBarState::Over, a);
            const QColor onTrack = BudgetColors::bar(BudgetBarState::OnTrack, a);
            const QVariantMap salary = rows.value(QStringLiteral("Salary"));
            EXPECT_EQ(salary.value(QStringLiteral("amountColor")).value<QColor>(), WidgetTextColors::primary(a));
            EXPECT_EQ(salary.value(QStringLiteral("barColor")).value<QColor>(), onTrack);
            // The bar is full but goes no further: 3600 of 3000 would be 1.2.
            EXPECT_DOUBLE_EQ(salary.value(QStringLiteral("barFraction")).toDouble(), 1.0);
            EXPECT_EQ(rows.value(QStringLiteral("Freelance")).value(QStringLiteral("barColor")).value<QColor>(), onTrack);
            const QVariantMap dining = rows.value(QStringLiteral("Dining"));
            EXPECT_EQ(dining.value(QStringLiteral("amountColor")).value<QColor>(), alarm);
            EXPECT_EQ(dining.value(QStringLiteral("barColor")).value<QColor>(), alarm);
            // Draws the same request whose model was checked, so the views are also tested for
            // warnings with these rows.
            renderTo(request, fileName(QStringLiteral("DovraBudgetWidget"), QStringLiteral("medium"),
                                       QStringLiteral("income_goal"), a, language));
        }
    }
}
