/*
 * Builds the context of a chat request and turns it into either the parse call's inputs or the
 * copy the offline queue keeps. A context starts in one of two factories, both ending in the same
 * step that reads the assistant settings from the app state. The two conversions are const and
 * take wallet data from the snapshot passed in, so one context can serve several requests.
 */
#include "component/chat/chat_exchange/chat_request.h"

#include "app_state.h"
#include "services/transaction_action/parser_request_texts.h"

namespace {

// Gives nothing for a missing profile, a missing key, a null or a non-string value alike. An empty
// string counts as set and comes back as an empty string.
std::optional<QString> profileText(const std::optional<QJsonObject>& profile, const char* column) {
    if (!profile) return std::nullopt;
    const QJsonValue v = profile->value(QLatin1String(column));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// Takes the context by value and reads the settings at the moment of the call, so a later change
// in the app state does not reach a context already built.
ChatRequestContext withAssistantSettings(ChatRequestContext context) {
    const FFAppState& app = FFAppState::instance();
    context.responseTone = app.dovraResponseTone();
    context.mood = app.dovraPersonality();
    return context;
}

}  // namespace

ChatRequestContext ChatRequestContext::ofChatPage(QString date, QStringList rules, std::optional<QJsonObject> profile) {
    ChatRequestContext context;
    context.date = std::move(date);
    context.categorisationRules = std::move(rules);
    context.profile = std::move(profile);
    context.simpleMode = FFAppState::instance().preference().simpleTransactionMode();
    return withAssistantSettings(std::move(context));
}

// Leaves the rules empty and simple mode at its default of false, whatever the app's preference
// says.
ChatRequestContext ChatRequestContext::ofTutorial(QString date, std::optional<QJsonObject> profile) {
    ChatRequestContext context;
    context.date = std::move(date);
    context.profile = std::move(profile);
    context.tutorial = true;
    return withAssistantSettings(std::move(context));
}

// The tutorial flag alone picks the format. In the tutorial the snapshot's subcategories are not
// looked at, so the lines come out one per category, in the order given.
QStringList ChatRequestContext::categoryLines(const ChatSnapshot& snapshot,
                                              const QList<CategoryDataStruct>& categories) const {
    if (!tutorial) return ParserRequestTexts::parserCategoryList(categories, snapshot.subcategories);
    QStringList lines;
    for (const CategoryDataStruct& c : categories) lines << c.titleAndId();
    return lines;
}

ChatParseInputs ChatRequestContext::parseInputs(const ChatSnapshot& snapshot, QJsonArray history, QString content,
                                                QString imageUrl, QString imageRuleMode) const {
    // A missing profile becomes an empty object, so the lookups below need no check of their own
    // and the language comes out as an empty string.
    const QJsonObject fullProfile = profile.value_or(QJsonObject());
    ChatParseInputs inputs;
    inputs.date = date;
    inputs.content = std::move(content);
    inputs.imageUrl = std::move(imageUrl);
    inputs.imageRuleMode = std::move(imageRuleMode);
    inputs.history = std::move(history);
    inputs.expenseLines = categoryLines(snapshot, snapshot.expenseCategories);
    inputs.incomeLines = categoryLines(snapshot, snapshot.incomeCategories);
    inputs.currency = snapshot.currencyCode;
    inputs.categorisationRules = categorisationRules;
    inputs.language = fullProfile.value(QStringLiteral("dovra_language")).toString();
    inputs.responseTone = responseTone;
    inputs.mood = mood;
    inputs.simpleMode = simpleMode;
    // Outside the tutorial the profile goes in whole. In the tutorial a request with a picture
    // matches neither branch and keeps an empty profile, while a text request copies just the
    // listed keys the profile has: with only "financial_goal" present, one key is sent.
    if (!tutorial) {
        inputs.profile = fullProfile;
    } else if (inputs.imageUrl.isEmpty()) {
        for (const char* key : {"financial_goal", "reduce_spending"})
            if (fullProfile.contains(QLatin1String(key)))
                inputs.profile.insert(QLatin1String(key), fullProfile.value(QLatin1String(key)));
    }
    return inputs;
}

PendingChatContext ChatRequestContext::pendingContext(const ChatSnapshot& snapshot, QJsonArray history) const {
    PendingChatContext context;
    context.date = date;
    context.categoryListExpense = categoryLines(snapshot, snapshot.expenseCategories);
    context.categoryListIncome = categoryLines(snapshot, snapshot.incomeCategories);
    context.categorisationRules = categorisationRules;
    // A wallet without a currency code is queued with USD, so the kept request names a currency in
    // either case.
    const QString code = snapshot.walletCurrency.code();
    context.currency = code.isEmpty() ? QStringLiteral("USD") : code;
    context.financialGoal = profileText(profile, "financial_goal");
    context.reduceSpending = profileText(profile, "reduce_spending");
    context.language = profileText(profile, "dovra_language");
    context.responseTone = responseTone;
    context.mood = mood;
    context.userName = profileText(profile, "name");
    context.simpleMode = simpleMode;
    context.chatHistoryJson = std::move(history);
    return context;
}
