#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "component/chat/chat_exchange/chat_snapshot.h"
#include "services/pending_chat_parse/pending_chat_item.h"
#include "services/transaction_action/chat_parse_call.h"

// What a chat's parse request carries besides the send's snapshot and message: the
// sender's loads and the assistant's settings. The one place a request is shaped, for
// the parse call and for the offline queue's copy of it.
struct ChatRequestContext {
    QString date;
    QStringList categorisationRules;
    // The user's profile row; none before it arrived.
    std::optional<QJsonObject> profile;
    QString responseTone;
    QString mood;
    bool simpleMode = false;
    // The onboarding tutorial's request: category lines of title and id only, and of the
    // profile only the goal and the spending aim (nothing of it with a picture), so the
    // request names no user.
    bool tutorial = false;

    // The chat page's: the app state's assistant settings with the page's loads.
    static ChatRequestContext ofChatPage(QString date, QStringList rules, std::optional<QJsonObject> profile);
    // The tutorial's: the app state's assistant settings, its date and profile.
    static ChatRequestContext ofTutorial(QString date, std::optional<QJsonObject> profile);

    // The parse request of a message (`content`) or a picture (`imageUrl`, with the
    // parser's "seperate" or "combine"), `history` oldest first.
    ChatParseInputs parseInputs(const ChatSnapshot& snapshot, QJsonArray history, QString content, QString imageUrl = {},
                                QString imageRuleMode = {}) const;
    // The same request as the offline queue keeps it until it can be sent.
    PendingChatContext pendingContext(const ChatSnapshot& snapshot, QJsonArray history) const;

private:
    QStringList categoryLines(const ChatSnapshot& snapshot, const QList<CategoryDataStruct>& categories) const;
};
