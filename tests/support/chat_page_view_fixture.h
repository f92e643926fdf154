#pragma once

#include <QQuickItem>
#include <QTest>

#include "backend/supabase/database/tables/profile.h"
#include "pending_chat_fixture.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/clock.h"
#include "platform/clipboard/clipboard.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

inline const QString kChatPage =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_chat_mode/AddTransactionChatModeWidget.qml");
inline const QString kChatPageHarness =
    QStringLiteral("qrc:/tests/app_pages/transactions/add_transaction_chat_mode/ChatPageHarness.qml");

// A clipboard that keeps to itself, so the test never touches the desktop's.
class ChatTestClipboard : public Clipboard {
protected:
    void putOnSystemClipboard(const QString&) override {}
    QString readSystemClipboard() const override { return {}; }
};

// The chat page as a user sees it: the QML page loaded offscreen over its own state,
// against dovra-backend with the demo user.
class ChatPageViewTest : public PendingChatTest {
protected:
    void SetUp() override {
        PendingChatTest::SetUp();
        // A user past the first-entry tour and the question chips' coach mark: neither covers the page here.
        runTask(ProfileTable().update({{"walkthrough_completed", true}, {"ask_chips_shown", true}},
                                      [this](PostgrestQuery q) { return q.eq("id", userId); }));
        Clipboard::install(&clipboard);
        ASSERT_TRUE(qml.load(kChatPageHarness)) << qml.errors().toStdString();
    }
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        Clipboard::install(nullptr);
        Clock::install(nullptr);
        PendingChatTest::TearDown();
    }

    // Shows the page and waits for its start-up loads and its first drawn fetch.
    AddTransactionChatModeWidgetState* openChat() {
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, kChatPage), Q_ARG(QVariant, QVariantMap()));
        QObject* pageItem = qml.window()->property("page").value<QObject*>();
        EXPECT_NE(pageItem, nullptr) << qml.errors().toStdString();
        if (!pageItem) return nullptr;
        chat = qobject_cast<AddTransactionChatModeWidgetState*>(pageItem->property("pageState").value<QObject*>());
        EXPECT_TRUE(waitUntil([&] { return chat->initialLoadDone() && !chat->chatListLoading(); }, 15000));
        qml.settle(200);
        return chat;
    }

    QQuickItem* shownItem(const QString& name) { return qml.findShown(name); }
    // The shown items of that name, in the window or below `under`.
    QList<QQuickItem*> shownItems(const QString& name, QQuickItem* under = nullptr) {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (!at->isVisible()) return;
            if (at->objectName() == name) found << at;
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        walk(under ? under : qml.window()->contentItem());
        return found;
    }
    QPoint centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }
    void longPress(QQuickItem* item) {
        const QPoint at = centreOf(item);
        QTest::mousePress(qml.window(), Qt::LeftButton, Qt::NoModifier, at);
        qml.settle(1100);
        QTest::mouseRelease(qml.window(), Qt::LeftButton, Qt::NoModifier, at);
        qml.settle(100);
    }
    void typeAndSend(const QString& text) {
        QQuickItem* field = shownItem("messageField");
        ASSERT_NE(field, nullptr);
        field->forceActiveFocus();
        qml.typeText(text);
        ASSERT_TRUE(waitUntil([&] { return shownItem("sendButton") != nullptr; }, 2000)) << "the send button replaces the mic";
        qml.click(shownItem("sendButton"));
        ASSERT_TRUE(waitUntil([&] { return !chat->isSending() && chat->sendingMessage().isEmpty(); }, 40000));
        qml.settle(300);
    }
    void openDeleteDialog() {
        qml.click(shownItem("selectionDelete"));
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 2000));
    }
    void screenshot(const QString& name) {
        qml.settle(700);
        EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("chat_page/") + name + QStringLiteral(".png"))));
    }
    // A chat row of the current wallet written straight to the backend.
    qint64 insertChatRow(const QString& role, const QString& message, const QDateTime& at) {
        return runTask(ChatHistoryTable().insert(QJsonObject{{"wallet_id", walletId},
                                                             {"user_id", userId},
                                                             {"role", role},
                                                             {"message", message},
                                                             {"created_at", at.toUTC().toString(Qt::ISODateWithMs)}}))
            .id();
    }
    // User and assistant rows in turn, `stepSecs` apart from `start`, each long enough
    // that a page of ten does not fit on the screen.
    void insertLongRows(int count, const QDateTime& start, int stepSecs) {
        const QString words = QStringLiteral(" spent on groceries, the bus and a birthday present for a friend").repeated(2);
        for (int i = 0; i < count; ++i)
            insertChatRow(i % 2 ? "assistant" : "user", QStringLiteral("message %1").arg(i) + words,
                          start.addSecs(qint64(stepSecs) * i));
    }
    qint64 insertRow(const QString& relation, const QJsonObject& row) {
        BackendHttp http(backend);
        return http.insert(relation, row, {userId, client->currentSession()->accessToken, {}}).value("id").toInteger();
    }
    // A monthly budget of the current wallet over one category.
    qint64 insertBudget(const QString& title, double amount, qint64 category) {
        const qint64 budget = insertRow("budget", {{"title", title}, {"amount", amount}, {"recurrence", "monthly"},
                                                   {"start_date", "2025-01-01T00:00:00"}, {"user_id", userId},
                                                   {"wallet_id", walletId}});
        insertRow("budget_wallet_links", {{"budget_id", budget}, {"wallet_id", walletId}});
        insertRow("budget_category_links", {{"budget_id", budget}, {"category_id", category}});
        return budget;
    }
    QList<InputRow> inputsWithIds(const QList<qint64>& ids) {
        QList<InputRow> found;
        for (const InputRow& r : inputRows())
            if (ids.contains(r.id())) found << r;
        return found;
    }

    static QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    // How far the row's bottom edge stands above the list's bottom edge (0: at the newest end).
    static qreal gapBelow(QQuickItem* row, QQuickItem* list) {
        return list->height() - row->mapToItem(list, QPointF(0, row->height())).y();
    }

    ChatTestClipboard clipboard;
    QmlTestHelper qml;
    AddTransactionChatModeWidgetState* chat = nullptr;
};
