#pragma once

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "app_state.h"
#include "backend/supabase/database/database.h"
#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "qml_test_helper.h"
#include "services/currency/exchange_rate_service.h"

// The transaction forms against a real dovra-backend with its demo user signed in:
// the demo wallet (USD) is the current wallet, exchange rates come from the backend,
// and the form page is shown offscreen in a phone-sized window.
class FormsTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        if (HasFatalFailure()) return;

        AppPresenter::install(new AppPresenter(nullptr));
        ExchangeRateService::install(nullptr);
        runTask(ExchangeRateService::instance().refresh());

        const WalletRow wallet = runTask(WalletTable().queryRows([](PostgrestQuery q) { return q; })).first();
        walletId = wallet.id();
        useWallet(walletId, "USD", "$");
        for (const CategoryRow& row : runTask(CategoryTable().queryRows([](PostgrestQuery q) { return q; })))
            categoryIds.insert(row.title().value_or(QString()), row.id());

        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/FormHarness.qml"))) << qml.errors().toStdString();
    }
    void TearDown() override {
        AppPresenter::install(nullptr);
        ExchangeRateService::install(nullptr);
        DemoBackendTest::TearDown();
    }

    void useWallet(qint64 id, const QString& code, const QString& symbol) {
        CurrentWalletStruct current;
        current.id = id;
        current.name = QStringLiteral("Main wallet");
        CurrencyDataStruct currency;
        currency.code = code;
        currency.symbol = symbol;
        current.currency = currency;
        FFAppState::instance().setCurrentWallet(current);
    }

    // Shows a page and waits for its state to finish opening (categories loaded).
    QObject* openPage(const QString& url, const QVariantMap& properties) {
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
        QObject* page = qml.window()->property("page").value<QObject*>();
        EXPECT_NE(page, nullptr) << qml.errors().toStdString();
        if (!page) return nullptr;
        formState = page->property("formState").value<QObject*>();
        waitUntil([] { return !FFAppState::instance().categoryListExpense().isEmpty(); }, 5000);
        qml.settle(100);
        return page;
    }

    // Any shown item by name, sheets and dialogs included: the visual tree is walked,
    // since items made by views inside popups have no object parent to search.
    QQuickItem* item(const QString& objectName) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == objectName) return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        QQuickItem* found = walk(qml.window()->contentItem());
        return found ? found : qml.find(objectName);
    }
    // Scrolls the page so that the item is in the window, as a user would.
    void scrollTo(QQuickItem* target) {
        for (QQuickItem* at = target->parentItem(); at; at = at->parentItem()) {
            if (!at->inherits("QQuickFlickable")) continue;
            QQuickItem* content = at->property("contentItem").value<QQuickItem*>();
            const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
            const qreal maxY = std::max<qreal>(0, at->property("contentHeight").toReal() - at->height());
            at->setProperty("contentY", std::clamp<qreal>(top - at->height() / 2, 0, maxY));
            qml.settle();
            return;
        }
    }
    void tap(const QString& objectName) {
        QQuickItem* target = item(objectName);
        ASSERT_NE(target, nullptr) << objectName.toStdString();
        scrollTo(target);
        qml.click(target);
        qml.settle(300);
    }

    void typeInto(const QString& objectName, const QString& text) {
        QQuickItem* field = item(objectName);
        ASSERT_NE(field, nullptr) << objectName.toStdString();
        field->forceActiveFocus();
        field->setProperty("text", QString());
        qml.typeText(text);
    }

    // Presses Save and waits until the save has ended, written or refused.
    void pressSave() {
        tap(QStringLiteral("saveButton"));
        waitUntil([&] { return !formState->property("saving").toBool(); }, 10000);
        qml.settle(50);
    }

    // The one open notice dialog's title, answered; empty when none is open.
    QString takeNotice() {
        waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 1000);
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        if (!dialog) return {};
        const QString title = dialog->title();
        dialog->answer(true);
        qml.settle(50);
        return title;
    }

    QList<InputRow> inputRows() {
        return runTask(InputTable().queryRows([](PostgrestQuery q) { return q.order(QStringLiteral("id"), true); }));
    }

    // Makes the backend answer requests under the path with the status (times: how many).
    void injectFault(const QString& path, int status, int times = 1) {
        BackendHttp http(backend);
        const HttpResult result = http.admin("POST", QStringLiteral("/admin/v1/faults"),
                                             QJsonObject{{"path", path}, {"status", status}, {"times", times}},
                                             kAdminToken);
        ASSERT_EQ(result.status / 100, 2) << result.body.toStdString();
    }

    qint64 walletId = 0;
    QHash<QString, qint64> categoryIds;
    QmlTestHelper qml;
    QObject* formState = nullptr;
};
