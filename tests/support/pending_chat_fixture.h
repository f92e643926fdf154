/*
 * Brings up the process-wide services in the order remote config, connectivity, queue, and takes
 * them down in the opposite order around the chat page's own set-up. A test switches the
 * connection with goOnline, looks at what is waiting through queuedFiles, and replaces the queue
 * with restartQueue. To see only the rows an action produced, it takes lastChatId before the
 * action and hands it to chatSince afterwards.
 */
#pragma once

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>

#include "chat_page_fixture.h"
#include "l10n/chat_strings.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/remote_config/remote_config_util.h"
#include "services/pending_chat_parse/pending_chat_parse_service.h"
#include "switchable_connectivity.h"

// The chat page's fixture with the offline queue of the process and a connection the
// test switches; "a restart" is a fresh queue loaded from the same preferences file.
class PendingChatTest : public ChatPageTest {
protected:
    void SetUp() override {
        ChatPageTest::SetUp();
        // The app's built-in switches, as start-up sets them: the queue is on.
        auto config = std::make_unique<RemoteConfigService>("http://127.0.0.1:1/unreachable",
                                                            QDir(root()).filePath("remote-config.json"));
        config->setDefaults(remoteConfigDefaults());
        RemoteConfigService::install(std::move(config));
        connectivity = std::make_unique<SwitchableConnectivity>(true);
        // On a timeout the assertion returns from SetUp, so the queue below is not created.
        ASSERT_TRUE(waitUntil([&] { return connectivity->matches(true); }));
        restartQueue();
    }

    void TearDown() override {
        // The queue goes first, while the connectivity and config it was started with still exist.
        PendingChatParseService::install(nullptr);
        connectivity.reset();
        RemoteConfigService::install(nullptr);
        ChatPageTest::TearDown();
    }

    PendingChatParseService& queue() { return PendingChatParseService::instance(); }

    void restartQueue() {
        PendingChatParseService::install(std::make_unique<PendingChatParseService>());
        // queue() is looked up again after the install, so initialize runs on the new instance; a
        // reference taken before a restart must not be reused.
        runTask(queue().initialize());
    }

    void goOnline(bool online) {
        connectivity->set(online);
        // A failed assertion leaves only this helper: the test is marked failed but its body
        // carries on.
        ASSERT_TRUE(waitUntil([&] { return connectivity->matches(online); }));
    }

    // The voice-transcribe stand-in hears `text` in these bytes.
    void registerVoiceClip(const QByteArray& bytes, const QString& text) {
        BackendHttp http(backend);
        const HttpResult r = http.admin("POST", QStringLiteral("/admin/v1/voice-clips"),
                                        QJsonObject{{"audio_base64", QString::fromLatin1(bytes.toBase64())}, {"text", text}},
                                        kAdminToken);
        // Integer division keeps the hundreds: 200 and 204 both give 2, while 404 gives 4 and
        // prints the body.
        ASSERT_EQ(r.status / 100, 2) << r.body.toStdString();
    }

    static QByteArray receiptPng() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // A parser reply adding the transactions (item, amount, category) today.
    QJsonObject addReply(const QString& message, const QList<std::tuple<QString, double, QString>>& entries) {
        QJsonArray transactions;
        for (const auto& [item, amount, category] : entries) {
            transactions.append(QJsonObject{{"item", item},
                                            {"amount", amount},
                                            {"type", "Expense"},
                                            {"date", QDate::currentDate().toString(Qt::ISODate)},
                                            {"category_title", category},
                                            {"category_id", categoryIds.value(category)}});
        }
        // A title that categoryIds does not hold gets a default id instead of an error.
        return QJsonObject{{"intent", "add_transaction"}, {"message", message}, {"transactions", transactions}};
    }

    QList<ChatHistoryRow> chatSince(qint64 lastId) {
        QList<ChatHistoryRow> rows;
        // The bound is exclusive: with lastId 7, rows 7, 8 and 9 yield 8 and 9.
        for (const ChatHistoryRow& r : chatHistory())
            if (r.id() > lastId) rows << r;
        return rows;
    }
    qint64 lastChatId() {
        const auto rows = chatHistory();
        // Relies on chatHistory listing the newest row last; 0 stands for an empty history.
        return rows.isEmpty() ? 0 : rows.last().id();
    }
    QStringList queuedFiles() {
        // Bare file names, without the folder; a missing folder gives an empty list.
        return QDir(PendingChatParseService::queueDirectoryPath()).entryList(QDir::Files);
    }

    std::unique_ptr<SwitchableConnectivity> connectivity;
};
