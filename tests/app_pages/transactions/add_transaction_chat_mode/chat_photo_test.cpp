#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "l10n/chat_media_strings.h"
#include "l10n/chat_strings.h"
#include "pending_chat_fixture.h"
#include "platform/media_picker/media_picker.h"

class ChatPhotoTest : public PendingChatTest {
protected:
    void SetUp() override {
        PendingChatTest::SetUp();
        MediaPicker::install(std::make_unique<FileDialogMediaPicker>());
    }
    void TearDown() override {
        MediaPicker::install(nullptr);
        PendingChatTest::TearDown();
    }

    // A receipt picture as the picker hands it on: a PNG at quality 80 keeps its bytes.
    static QByteArray receiptPicture(Qt::GlobalColor colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG", 80);
        return bytes;
    }

    void registerReceipt(const QByteArray& picture, const QStringList& lines, const QString& title = {}) {
        BackendHttp http(backend);
        QJsonObject body{{"image_base64", QString::fromLatin1(picture.toBase64())},
                         {"lines", QJsonArray::fromStringList(lines)}};
        if (!title.isEmpty()) body.insert("title", title);
        const HttpResult r = http.admin("POST", QStringLiteral("/admin/v1/receipts"), body, kAdminToken);
        ASSERT_EQ(r.status / 100, 2) << r.body.toStdString();
    }

    void itemize(bool on) {
        PreferenceStruct preference = FFAppState::instance().preference();
        preference.itemizeImage = on;
        FFAppState::instance().setPreference(preference);
    }

    // Taps the camera button and picks the file `name` holding `bytes` from the gallery
    // (an empty name backs out of the sheet), answering every dialog with "Dismiss".
    QStringList sendPicture(const QByteArray& bytes, const QString& name) {
        QStringList dialogs;
        const QString path = QDir(root()).filePath(name.isEmpty() ? QStringLiteral("none") : name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        auto sending = page->sender()->sendPhoto();
        AppPresenter& presenter = AppPresenter::instance();
        EXPECT_TRUE(waitUntil([&] { return presenter.sourceSheetOpen(); }));
        if (name.isEmpty()) {
            presenter.finishSourceSheet(-1);
        } else {
            presenter.finishSourceSheet(0);
            EXPECT_TRUE(waitUntil([&] { return presenter.filePickOpen(); }));
            presenter.finishFilePick(QUrl::fromLocalFile(path));
        }
        waitUntil(
            [&] {
                if (DialogRequest* dialog = presenter.currentDialog()) {
                    dialogs << dialog->title();
                    dialog->answer(false);
                }
                return sending.isReady();
            },
            40000);
        runTask(std::move(sending));
        return dialogs;
    }

    QString storedUploadsOf(const QString& user) {
        return QDir(backend.dataDir() + "/storage/input-image/" + user).entryList(QDir::Files).join(',');
    }
};

// One transaction of the whole receipt ("combine") or one a line ("seperate"); the
// picture's address is the user's message and every saved entry's image_url.
TEST_F(ChatPhotoTest, ARegisteredReceiptGivesOneTransactionOrOneALine) {
    struct Case { bool itemized; QList<double> amounts; Qt::GlobalColor colour; };
    const QList<Case> cases{{false, {5.75}, Qt::white}, {true, {3.5, 2.25}, Qt::yellow}};
    openPage();
    for (const Case& c : cases) {
        const QByteArray picture = receiptPicture(c.colour);
        registerReceipt(picture, {"Sushi 3.50", "Cake 2.25"}, "Grocery");
        itemize(c.itemized);
        EXPECT_EQ(ChatPhotoSend::imageRuleMode(), c.itemized ? "seperate" : "combine");
        const qint64 lastInput = lastInputId();
        const qint64 lastChat = lastChatId();

        sendPicture(picture, "receipt.png");

        const QList<ChatHistoryRow> rows = chatSince(lastChat);
        ASSERT_GE(rows.size(), 2);
        const QString url = rows[0].data().value("message").toString();
        EXPECT_TRUE(AddTransactionChatModeWidgetState::isImageMessage(url)) << url.toStdString();
        EXPECT_TRUE(url.endsWith(".png"));
        EXPECT_TRUE(url.contains("/input-image/" + userId + "/"));
        const QList<InputRow> saved = inputsCreatedSince(lastInput);
        ASSERT_EQ(saved.size(), c.amounts.size()) << c.itemized;
        for (int i = 0; i < saved.size(); ++i) {
            EXPECT_DOUBLE_EQ(saved[i].data().value("amount").toDouble(), c.amounts[i]);
            EXPECT_EQ(saved[i].data().value("image_url").toString(), url);
            EXPECT_FALSE(saved[i].data().value("is_audio").toBool());
        }
        EXPECT_FALSE(page->picture()->isSendingPhoto());
        EXPECT_TRUE(page->picture()->photoUrl().isEmpty());
    }
    EXPECT_EQ(savedInputModes(), (QStringList{"image", "image", "image"}));
}

TEST_F(ChatPhotoTest, AnUnknownPictureIsAskedAboutAndNothingIsSaved) {
    openPage();
    const qint64 lastInput = lastInputId();
    const qint64 lastChat = lastChatId();
    sendPicture(receiptPicture(Qt::blue), "holiday.png");
    EXPECT_TRUE(inputsCreatedSince(lastInput).isEmpty());
    const QList<ChatHistoryRow> rows = chatSince(lastChat);
    ASSERT_EQ(rows.size(), 2);
    const qint64 assistantId = page->sender()->photoSend()->assistantRow()->id();
    EXPECT_EQ(rows[1].id(), assistantId);
    EXPECT_TRUE(rows[1].data().value("message").toString().contains("receipt")) << rows[1].data().value("message").toString().toStdString();
    EXPECT_FALSE(page->picture()->isSendingPhoto());
}

// Offline the picture waits in the queue with its own file name and the rule mode of
// the moment; nothing is uploaded and no chat row is written.
TEST_F(ChatPhotoTest, OfflineAPictureIsQueuedWithItsNameAndRuleModeNotUploaded) {
    goOnline(false);
    openPage();
    itemize(true);
    const qint64 lastChat = lastChatId();
    sendPicture(receiptPicture(Qt::green), "Receipt 12.png");
    ASSERT_EQ(queue().items().size(), 1);
    const PendingChatItem item = queue().items().first();
    EXPECT_EQ(item.source, PendingSource::image);
    EXPECT_EQ(item.fileName.value_or(QString()), "Receipt 12.png");
    EXPECT_EQ(item.imageRuleMode.value_or(QString()), "seperate");
    EXPECT_TRUE(storedUploadsOf(userId).isEmpty());
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_FALSE(page->picture()->isSendingPhoto());
}

// Backing out says nothing; a file that is not a PNG, JPEG or GIF picture (by its
// bytes) is refused, and so is a failed upload; none writes a row.
TEST_F(ChatPhotoTest, BackingOutIsSilentAndOnlyPicturesThatUploadAreSent) {
    openPage();
    const qint64 lastChat = lastChatId();
    sendPicture({}, {});
    EXPECT_TRUE(AppPresenter::instance().toastMessage().isEmpty());

    const QByteArray mp4("\x00\x00\x00\x18" "ftypmp42\x00\x00\x00\x00mp42isom", 24);
    for (const auto& [bytes, name] : QList<std::pair<QByteArray, QString>>{{mp4, "clip.mp4"}, {"not a picture", "fake.png"}}) {
        sendPicture(bytes, name);
        EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::invalidReceiptImage()) << name.toStdString();
        AppPresenter::instance().showToast(QString());
    }
    // An upload that brings no address back says so.
    BackendHttp http(backend);
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults",
                         QJsonObject{{"path", "/storage/v1/object/input-image"}, {"status", 500}, {"times", 1},
                                     {"body", QJsonObject{{"error", "disk full"}}}},
                         kAdminToken)
                  .status / 100,
              2);
    sendPicture(receiptPicture(Qt::cyan), "receipt.png");
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::photoUploadFailed());
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_TRUE(storedUploadsOf(userId).isEmpty());
    EXPECT_FALSE(page->picture()->isSendingPhoto());
}

TEST_F(ChatPhotoTest, PictureMessagesAreThoseAtTheBucketsPublicAddress) {
    const QString bucket = backend.baseUrl() + "/storage/v1/object/public/input-image/";
    EXPECT_TRUE(AddTransactionChatModeWidgetState::isImageMessage(bucket + userId + "/1.png"));
    EXPECT_FALSE(AddTransactionChatModeWidgetState::isImageMessage(QStringLiteral("coffee 4.50")));
    EXPECT_FALSE(AddTransactionChatModeWidgetState::isImageMessage(backend.baseUrl() + "/storage/v1/object/public/other/1.png"));
    EXPECT_FALSE(AddTransactionChatModeWidgetState::isImageMessage(QVariant()));
}

// A time-out answers in the exchange's row, a failure takes the row away and offers the
// manual form, and any intent but add, edit, delete and clarify goes to the analysis
// agent (a move of money too: no sheet). Each leaves the photo send over.
TEST_F(ChatPhotoTest, TimeOutFailureAndOtherIntentsEndThePhotoSend) {
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.parseLimitMs = 1500; });
    const QByteArray picture = receiptPicture(Qt::red);

    scriptParse(200, QJsonObject{{"intent", "clarify"}, {"message", "late"}}, 4000);
    EXPECT_TRUE(sendPicture(picture, "late.png").isEmpty());
    const qint64 timedOutRow = page->sender()->photoSend()->assistantRow()->id();
    EXPECT_EQ(chatHistory().last().id(), timedOutRow);
    EXPECT_EQ(chatHistory().last().data().value("message").toString(), ChatStrings::aiTimeout());
    EXPECT_FALSE(page->picture()->isSendingPhoto());

    const qint64 beforeFailure = lastChatId();
    scriptParse(500, QJsonObject{{"error", "down"}});
    EXPECT_EQ(sendPicture(picture, "down.png"), QStringList{ChatStrings::manualEntryPrompt()});
    const QList<ChatHistoryRow> failed = chatSince(beforeFailure);
    ASSERT_EQ(failed.size(), 1) << "only the user's picture row stays";
    EXPECT_EQ(failed[0].data().value("role").toString(), "user");
    EXPECT_FALSE(page->picture()->isSendingPhoto());

    scriptParse(200, QJsonObject{{"intent", "move_fund"}, {"move_fund_type", "lend_borrow"}, {"message", "Lending?"},
                                 {"transactions", QJsonArray{}}});
    EXPECT_TRUE(sendPicture(picture, "lend.png").isEmpty());
    EXPECT_FALSE(page->moveSheetOpen());
    const QString answer = chatHistory().last().data().value("message").toString();
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_NE(answer, "Lending?") << "the agent answers, not the parser";
    EXPECT_FALSE(page->picture()->isSendingPhoto());
    EXPECT_FALSE(page->isSending());
}

// A typed send started while a picture waits for its parse, and the agent run the
// picture's reply starts: each ends only its own busy state, whichever ends first.
TEST_F(ChatPhotoTest, APicturesAgentRunAndATypedSendEachEndOnlyTheirOwnBusyState) {
    struct Case {
        const char* name;
        int typedParseDelayMs;  // how long the typed send waits for its parse
        int agentGapMs;         // the pause between the picture's agent events
        bool agentEndsFirst;
    };
    const Case cases[] = {
        {"the picture's run ends first", 4000, 0, true},
        {"the typed send ends first", 800, 150, false},
    };
    openPage();
    const QByteArray picture = receiptPicture(Qt::magenta);
    const QString path = QDir(root()).filePath("question.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture);
    file.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture's parse answers after a moment with an intent for the agent; the
        // typed send's parse is held longer or shorter than that run.
        scriptParse(200, QJsonObject{{"intent", "analyze_transaction"}, {"message", ""}, {"transactions", QJsonArray{}}}, 500);
        scriptParse(200, QJsonObject{{"intent", "clarify"}, {"message", "Which coffee?"}}, c.typedParseDelayMs);
        if (c.agentGapMs) paceAgent({{"gap_ms", c.agentGapMs}});

        auto photo = page->sender()->sendPhoto();
        AppPresenter& presenter = AppPresenter::instance();
        ASSERT_TRUE(waitUntil([&] { return presenter.sourceSheetOpen(); }));
        presenter.finishSourceSheet(0);
        ASSERT_TRUE(waitUntil([&] { return presenter.filePickOpen(); }));
        presenter.finishFilePick(QUrl::fromLocalFile(path));
        // The picture's parse is on its way; the field is free for a typed message.
        ASSERT_TRUE(waitUntil([&] { return page->sender()->photoSend()->assistantRow().has_value() && page->picture()->isSendingPhoto(); }, 10000));
        ASSERT_FALSE(page->isSending());
        page->setMessageText("coffee");
        page->send();
        ASSERT_TRUE(page->isSending());
        const qint64 photoRow = page->sender()->photoSend()->assistantRow()->id();

        if (c.agentEndsFirst) {
            ASSERT_TRUE(waitUntil([&] { return photo.isReady(); }, 20000));
            EXPECT_FALSE(page->agentTextOf(photoRow).isEmpty()) << "the picture's answer arrived";
            EXPECT_TRUE(page->isSending()) << "the typed send is still waiting";
            EXPECT_EQ(page->sendingMessage(), "coffee");
            ASSERT_TRUE(waitUntil([&] { return page->sendingMessage().isEmpty(); }, 20000));
        } else {
            ASSERT_TRUE(waitUntil([&] { return page->sendingMessage().isEmpty(); }, 20000));
            EXPECT_FALSE(photo.isReady());
            EXPECT_TRUE(page->isSending()) << "the picture's answer is still streaming";
            ASSERT_TRUE(waitUntil([&] { return photo.isReady(); }, 20000));
        }
        runTask(std::move(photo));
        EXPECT_FALSE(page->isSending());
        EXPECT_TRUE(page->sendingMessage().isEmpty());
        EXPECT_FALSE(page->picture()->isSendingPhoto());
        EXPECT_EQ(chatHistory().last().data().value("message").toString(), "Which coffee?");
    }
}
