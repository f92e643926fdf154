/*
 * Pins down the stored JSON form of a queued chat item: key order, explicit nulls, defaults for
 * optional keys and refusal of bad required ones. One sample item is written by toJson() or
 * toJsonText() and then read back, or damaged first, through fromJson(). A separate table covers
 * the file extension taken from an optional file name.
 */
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "services/pending_chat_parse/pending_chat_item.h"

namespace {

// Leaves content, date and imageRuleMode unset so that nulls get written, and gives status and
// retryCount values other than their defaults so that a lost field shows. The path is plain data;
// no file is opened.
PendingChatItem voiceItem() {
    PendingChatItem item;
    item.localId = QStringLiteral("a1");
    item.source = PendingSource::voice;
    item.walletId = 7;
    item.userId = QStringLiteral("u1");
    item.createdAtMs = 1700000000123;
    item.filePath = QStringLiteral("/tmp/a1.m4a");
    item.fileName = QStringLiteral("voice.m4a");
    item.snapshot.categoryListExpense = {QStringLiteral("Food (id: 3)")};
    item.snapshot.currency = QStringLiteral("EUR");
    item.snapshot.mood = QStringLiteral("calm");
    item.snapshot.chatHistoryJson = QJsonArray{QJsonObject{{"role", "user"}, {"content", "hi"}}};
    item.deviceLanguage = QStringLiteral("en");
    item.status = PendingStatus::failed;
    item.retryCount = 5;
    return item;
}

}  // namespace

TEST(PendingChatItem, WritesAllTwentyFiveKeysInDeclarationOrderWithNulls) {
    // The order can be checked only in the text, since a parsed QJsonObject sorts its keys.
    const QString text = voiceItem().toJsonText();
    const QStringList order = {"localId", "source", "walletId", "userId", "createdAtMs", "content", "filePath",
                               "fileName", "date", "categoryListExpense", "categoryListIncome", "categorisationRules",
                               "currency", "financialGoal", "reduceSpending", "language", "responseTone", "mood",
                               "userName", "simpleMode", "chatHistoryJson", "deviceLanguage", "imageRuleMode",
                               "status", "retryCount"};
    qsizetype at = 0;
    for (const QString& key : order) {
        // Searching from the previous key's position gives -1 for a key that occurs only earlier,
        // which fails the check below. The quotes and colon keep plain values from matching.
        const qsizetype found = text.indexOf(QLatin1Char('"') + key + QStringLiteral("\":"), at);
        ASSERT_GE(found, at) << key.toStdString() << " out of order in " << text.toStdString();
        at = found;
    }
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    // The loop would not notice an extra key; the count does.
    EXPECT_EQ(json.size(), 25);
    // isNull() is false for an absent key, so this proves the null was written out.
    EXPECT_TRUE(json.value("content").isNull());
    EXPECT_TRUE(json.value("imageRuleMode").isNull());
    EXPECT_EQ(json.value("source").toString(), "voice");
    EXPECT_EQ(json.value("status").toString(), "failed");
}

TEST(PendingChatItem, ReadsBackWhatItWroteAndFillsWhatIsMissing) {
    const PendingChatItem item = voiceItem();
    const PendingChatItem back = PendingChatItem::fromJson(item.toJson());
    // Comparing the texts covers every written field at once.
    EXPECT_EQ(back.toJsonText(), item.toJsonText());

    // Unknown members and missing optional keys.
    const PendingChatItem sparse = PendingChatItem::fromJson(QJsonObject{
        {"localId", "b"}, {"walletId", 3.9}, {"userId", "u"}, {"createdAtMs", 12.7}, {"source", "fax"}, {"status", "odd"}});
    // Unknown names fall back, "fax" to text and "odd" to pending, while fractions are cut rather
    // than rounded: 3.9 gives 3 and 12.7 gives 12.
    EXPECT_EQ(sparse.source, PendingSource::text);
    EXPECT_EQ(sparse.status, PendingStatus::pending);
    EXPECT_EQ(sparse.walletId, 3);
    EXPECT_EQ(sparse.createdAtMs, 12);
    EXPECT_TRUE(sparse.snapshot.categoryListExpense.isEmpty());
    EXPECT_TRUE(sparse.snapshot.chatHistoryJson.isNull());
    EXPECT_EQ(sparse.retryCount, 0);
    EXPECT_FALSE(sparse.snapshot.simpleMode);
}

TEST(PendingChatItem, RefusesAMissingOrMistypedRequiredKey) {
    const QJsonObject full = voiceItem().toJson();
    for (const char* key : {"localId", "walletId", "userId", "createdAtMs"}) {
        QJsonObject missing = full;
        missing.remove(key);
        EXPECT_THROW(PendingChatItem::fromJson(missing), std::invalid_argument) << key;
        QJsonObject mistyped = full;
        // A boolean is the wrong type for the string keys and the number keys alike, so one value
        // serves all four.
        mistyped.insert(key, QJsonValue(true));
        EXPECT_THROW(PendingChatItem::fromJson(mistyped), std::invalid_argument) << key;
    }
}

TEST(PendingChatItem, FileExtensions) {
    // The part after the last dot counts, in lower case: "a.b.PNG" gives "png". No dot, nothing
    // after the dot or no name at all gives "dat".
    const std::vector<std::pair<std::optional<QString>, QString>> cases = {
        {QStringLiteral("Receipt.JPG"), "jpg"}, {QStringLiteral("voice.m4a"), "m4a"}, {QStringLiteral("a.b.PNG"), "png"},
        {QStringLiteral("noext"), "dat"},       {QStringLiteral("trailing."), "dat"}, {std::nullopt, "dat"}};
    for (const auto& [name, ext] : cases) EXPECT_EQ(pendingFileExtension(name), ext) << name.value_or("(none)").toStdString();
}
