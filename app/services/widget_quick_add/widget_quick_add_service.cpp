/*
 * Turns a sentence typed in the widget into a queued transaction, and later saves the queue
 * through the app. saveContextSnapshot stores what the parser needs while the home page is at
 * hand; quickAddCallback reads that context, has the sentence parsed and appends the reply to the
 * pending queue. drainPending then saves the signed-in user's entries and removes each one once it
 * is saved. The widget store carries the data between these steps, while a small in-process state
 * holds the last context signature, the drain guard and the notification setup.
 */
#include "services/widget_quick_add/widget_quick_add_service.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>
#include <exception>

#include "auth/supabase_auth/signed_in_user.h"
#include "backend/api_requests/api_calls.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "l10n/language_code_resolver.h"
#include "l10n/quick_add_strings.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/category_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "services/transaction_action/parser_request_texts.h"
#include "services/transaction_action/transaction_action_service.h"
#include "kivo/util/async.h"
#include "services/dovra_island/dovra_island_service.h"
#include "services/rewards/streak_reward_service.h"
#include "services/widget_quick_add/quick_add_outcome_text.h"

namespace {

const QString kTag = QStringLiteral("[WidgetQuickAdd]");

// Shared by the whole process. lastSignature starts without a value, which equals no signature, so
// the first snapshot after a start is always built.
struct EngineState {
    std::optional<QString> lastSignature;
    bool draining = false;
    bool notificationsReady = false;
};

EngineState& engine() {
    static EngineState state;
    return state;
}

// A missing key, empty text or text that is not a JSON array gives an empty queue and no error.
QJsonArray queueIn(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return {};
    return QJsonDocument::fromJson(text->toUtf8()).array();
}

QString textOf(const QJsonArray& queue) { return QString::fromUtf8(QJsonDocument(queue).toJson(QJsonDocument::Compact)); }

// Each element of a list as text, as the parser takes it.
QVariantList textsOf(const QJsonValue& list) {
    // Strings stay as they are, objects and arrays become compact JSON, and other values take
    // their plain text, so the number 5 becomes "5". A value that is not a list gives no texts.
    QVariantList texts;
    for (const QJsonValue& v : list.toArray()) {
        if (v.isString()) texts << v.toString();
        else if (v.isObject()) texts << QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        else if (v.isArray()) texts << QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        else texts << v.toVariant().toString();
    }
    return texts;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

// The category lines the parser reads, each with its subcategories.
QJsonArray categoryLines(const QList<CategoryRow>& categories, const QHash<qint64, QList<SubcategoryRow>>& subcategories) {
    QJsonArray lines;
    for (const CategoryRow& c : categories)
        lines << ParserRequestTexts::categoryLine(c.title().value_or(QString()), c.id(), subcategories.value(c.id()));
    return lines;
}

// Keeps both forms of the reply: the struct for the outcome text, the raw object for the queue.
struct ParsedSentence {
    TransactionDataMultipleApiResponseStruct reply;
    QJsonObject body;  // as received, for the queue
};

// The parser's reply to the sentence with the context's categories and choices; none
// unless it adds at least one transaction.
QCoro::Task<std::optional<ParsedSentence>> parseSentence(QJsonObject context, QString text) {
    // The parameters are taken by value because the coroutine may outlive the caller's temporaries
    // while the call is suspended.
    AddTransactionCurrentCall::Args args;
    args.categoryListExpense = textsOf(context.value(QStringLiteral("categoryListExpense")));
    args.categoryListIncome = textsOf(context.value(QStringLiteral("categoryListIncome")));
    args.categorisationRulesList = textsOf(context.value(QStringLiteral("categorisationRules")));
    args.currency = context.value(QStringLiteral("currency")).toString();
    // The time of the sentence, not the date saved in the context, which may be days old.
    args.date = currentTimeEnglish();
    args.language = context.value(QStringLiteral("language")).toString();
    args.mood = context.value(QStringLiteral("mood")).toString();
    args.responseTone = context.value(QStringLiteral("responseTone")).toString();
    args.content = text;
    args.financialGoal = context.value(QStringLiteral("financialGoal")).toString();
    args.reduceSpending = context.value(QStringLiteral("reduceSpending")).toString();
    // Each sentence is parsed on its own, with no earlier messages.
    args.chatHistoryJson = QVariantList();
    args.userName = context.value(QStringLiteral("userName")).toString();
    args.simpleMode = context.value(QStringLiteral("simpleMode")).toBool();
    const ApiCallResponse reply = co_await AddTransactionCurrentCall::call(args);
    if (!reply.succeeded()) co_return std::nullopt;
    std::optional<TransactionDataMultipleApiResponseStruct> parsed =
        TransactionDataMultipleApiResponseStruct::maybeFromMap(reply.jsonBody);
    // A reply with any other intent counts as no result, so quickAddCallback reports a failure and
    // queues nothing.
    if (!parsed || parsed->intent() != u"add_transaction" || parsed->transactions().isEmpty()) co_return std::nullopt;
    co_return ParsedSentence{*parsed, reply.jsonBody.toObject()};
}

QuickAddOutcomeText::Format outcomeFormat(const QJsonObject& context) {
    QuickAddOutcomeText::Format format;
    format.currencySymbol = context.value(QStringLiteral("currencySymbol")).toString();
    format.dotSeparator = context.value(QStringLiteral("dotSeparator")).toBool();
    format.currencyAfter = context.value(QStringLiteral("currencyAfter")).toBool();
    const QJsonObject titles = context.value(QStringLiteral("subcategoryTitles")).toObject();
    // JSON keys are text, so "12" becomes the id 12. A key that is not a number becomes 0, an id
    // that the outcome text does not look up.
    for (auto it = titles.begin(); it != titles.end(); ++it)
        format.subcategoryTitles.insert(it.key().toLongLong(), it.value().toString());
    return format;
}

}  // namespace

void WidgetQuickAddService::reset() { engine() = EngineState{}; }

// Each run with a non-empty text ends in one report: "open_app" when there is no usable context,
// "fail" when nothing was queued, "ok" when the entry is in the queue. The transaction itself is
// not saved here; that is left to drainPending.
QCoro::Task<void> WidgetQuickAddService::quickAddCallback(QUrl interaction) {
    const QUrlQuery query(interaction);
    const QString text = query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).trimmed();
    if (text.isEmpty()) co_return;
    // Stays without a value when the widget sent no rid; _report then goes straight to a
    // notification.
    const std::optional<QString> rid = query.hasQueryItem(QStringLiteral("rid"))
                                           ? std::optional(query.queryItemValue(QStringLiteral("rid"), QUrl::FullyDecoded))
                                           : std::nullopt;
    // Resolved before any check, since every report below needs its texts in this language.
    const QString lang = co_await resolveLanguageCode();
    const QString userId = signedInUserId();
    std::optional<QString> contextText;
    try {
        // If the read fails, the context stays unset and the run takes the "open_app" path, as it
        // does for a context that does not parse.
        contextText = WidgetStore::instance().get(WidgetKeys::quickAddContext);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("context unreadable: ") + QString::fromUtf8(e.what()));
    }
    const QJsonObject context = contextText ? QJsonDocument::fromJson(contextText->toUtf8()).object() : QJsonObject();
    // A context of another user would parse with their categories and queue under them.
    if (userId.isEmpty() || context.isEmpty() || context.value(QStringLiteral("userId")).toString() != userId) {
        co_await _report(rid, QStringLiteral("open_app"), QuickAddStrings::openAppTitle(lang), QuickAddStrings::tapToAdd(lang, quoted(text)));
        co_return;
    }
    QuickAddOutcomeText outcome;
    // Kept apart from failed because an error can still come after the entry is queued, while the
    // outcome text is built. Reporting that as a failure would invite the user to add the same
    // thing twice.
    bool queued = false;
    bool failed = false;
    try {
        const std::optional<ParsedSentence> parsed = co_await parseSentence(context, text);
        if (parsed) {
            // Uses the wallet of the context, the one whose categories the parser was given, even
            // if another wallet is current by the time the queue is drained.
            queued = _enqueuePending(userId, QString::fromUtf8(QJsonDocument(parsed->body).toJson(QJsonDocument::Compact)),
                                     text, context.value(QStringLiteral("walletId")).toInteger());
            if (queued)
                outcome = QuickAddOutcomeText::of(parsed->reply.transactions(), outcomeFormat(context), lang, QDate::currentDate());
        }
        // Covers both a sentence that gave no transaction and a queue that could not be written.
        failed = !queued;
    } catch (...) {
        logLine(kTag, QStringLiteral("quick add failed: ") + exceptionText(std::current_exception()));
        failed = !queued;
        // Queued already: the next drain saves it, so the add is told as done.
        if (queued) outcome = {QuickAddStrings::loggedOne(lang, text), QString()};
    }
    // Reported here and not in the handler above, because C++ does not allow co_await inside a
    // catch block.
    if (failed) {
        co_await _report(rid, QStringLiteral("fail"), QuickAddStrings::failedTitle(lang),
                         QuickAddStrings::tapToOpenAndAdd(lang, quoted(text)));
        co_return;
    }
    co_await _report(rid, QStringLiteral("ok"), outcome.title, outcome.body, QStringLiteral("quickadd:transaction"),
                     context.value(QStringLiteral("walletName")).toString());
}

// Returns false when the store could not be updated, so the caller never reports an add that is
// not in the queue. The user id decides who may drain the entry, and the new id lets the drain
// remove exactly this one.
bool WidgetQuickAddService::_enqueuePending(const QString& userId, const QString& jsonBody, const QString& text,
                                            qint64 walletId) {
    // Stored as an object, not as text in text: the drain reads it back as it came.
    const QJsonObject entry{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                            {QStringLiteral("userId"), userId},
                            {QStringLiteral("walletId"), walletId},
                            {QStringLiteral("messageIn"), text},
                            {QStringLiteral("jsonBody"), QJsonDocument::fromJson(jsonBody.toUtf8()).object()},
                            {QStringLiteral("queuedAtMs"), QDateTime::currentMSecsSinceEpoch()}};
    try {
        // The new queue is built inside the update from the text it hands over, not from a copy
        // read earlier, which could bring back entries that a drain has removed.
        WidgetStore::instance().update(WidgetKeys::quickAddPending, [&entry](const std::optional<QString>& current) {
            QJsonArray queue = queueIn(current);
            queue.append(entry);
            return std::optional<QString>(textOf(queue));
        });
        return true;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("not queued: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// Leaves the outcome where the widget can find it, and shows a notification only if the widget is
// not waiting for this rid. An empty rid is treated like a missing one.
QCoro::Task<void> WidgetQuickAddService::_report(std::optional<QString> rid, QString status, QString title, QString body,
                                                 QString payload, QString subText) {
    if (rid && !rid->isEmpty()) {
        bool widgetWaits = false;
        try {
            WidgetStore& store = WidgetStore::instance();
            // The body goes to the widget only for "ok"; for the other outcomes it is left empty
            // here, while a notification still shows it in full.
            const QJsonObject result{{QStringLiteral("rid"), *rid},
                                     {QStringLiteral("status"), status},
                                     {QStringLiteral("title"), title},
                                     {QStringLiteral("body"), status == u"ok" ? body : QString()},
                                     {QStringLiteral("subText"), subText}};
            // Written before the waiting key is read: when the widget turns out to be waiting, its
            // result is already in the store.
            store.save(WidgetKeys::quickAddResult, QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
            // If the key names another rid, or none, the widget has moved on and the notification
            // takes over.
            widgetWaits = store.get(WidgetKeys::quickAddWaiting) == rid;
        } catch (const std::exception& e) {
            // widgetWaits is still false here, so an outcome that could not be written is shown as
            // a notification.
            logLine(kTag, QStringLiteral("result not written: ") + QString::fromUtf8(e.what()));
        }
        // The widget shows this outcome itself.
        if (widgetWaits) co_return;
    }
    co_await _notify(title, body, payload);
}

QCoro::Task<void> WidgetQuickAddService::_notify(QString title, QString body, QString payload) {
    try {
        LocalNotifications& notifications = LocalNotifications::instance();
        // Set only after the setup has finished, so a setup that throws is tried again with the
        // next notification.
        if (!engine().notificationsReady) {
            co_await notifications.initialize();
            engine().notificationsReady = true;
        }
        // The id is the last five digits of the clock in milliseconds: 1700000123456 gives 23456.
        // Notifications shown close together thus get ids of their own; the numbers come round
        // again after 100 seconds.
        co_await notifications.show(int(QDateTime::currentMSecsSinceEpoch() % 100000), title, body, payload);
    } catch (...) {
        // Swallowed, since by now the add has been queued or refused and a missing notification
        // changes neither.
        logLine(kTag, QStringLiteral("notification not shown: ") + exceptionText(std::current_exception()));
    }
}

// Builds everything a later quick add needs, so that quickAddCallback has no database reads to
// make. Without a user nothing is written.
QCoro::Task<void> WidgetQuickAddService::saveContextSnapshot(QuickAddContextInputs inputs, QString hint) {
    if (inputs.userId.isEmpty()) co_return;
    try {
        // Saved before the signature is compared, so a new hint reaches the store even when the
        // context stays as it is.
        if (!hint.isEmpty()) WidgetStore::instance().save(WidgetKeys::quickAddHint, hint);
        const QString signature = inputs.signature();
        // The signature covers only the inputs, not the categories, rules and profile read below.
        if (signature == engine().lastSignature) co_return;

        RepositoryRegistry& repositories = RepositoryRegistry::instance();
        // Expense and income categories are read for the current wallet, while subcategories,
        // rules and profile belong to the user.
        const QList<CategoryRow> expense = co_await repositories.category().queryForWallet(inputs.walletId, QStringLiteral("Expense"));
        const QList<CategoryRow> income = co_await repositories.category().queryForWallet(inputs.walletId, QStringLiteral("Income"));
        const QList<SubcategoryRow> subcategories = co_await repositories.subcategory().queryForUser(inputs.userId);
        const QList<CategorisationRuleRow> rules = co_await repositories.categorisationRules().queryOf(inputs.userId);
        const QList<ProfileWithDovraPersonalityRow> profiles = co_await repositories.profile().queryWithPersonality(inputs.userId);

        // Grouped once and used for both category lists below.
        const QHash<qint64, QList<SubcategoryRow>> byCategory = ParserRequestTexts::groupByCategory(subcategories);
        QJsonObject subcategoryTitles;
        // Keyed by the id as text, as JSON requires; outcomeFormat turns the keys back into
        // numbers. Subcategories without a title are left out, and the outcome text then shows the
        // category alone.
        for (const SubcategoryRow& s : subcategories)
            if (const std::optional<QString> title = s.title(); title && !title->isEmpty()) subcategoryTitles.insert(QString::number(s.id()), *title);
        QJsonArray ruleTexts;
        for (const CategorisationRuleRow& r : rules)
            if (const std::optional<QString> text = r.rules()) ruleTexts << *text;
        const std::optional<ProfileWithDovraPersonalityRow> profile =
            profiles.isEmpty() ? std::nullopt : std::optional(profiles.first());
        // Takes a getter of the profile row. Without a profile the value is a JSON null, and for
        // an empty column it is an empty string; parseSentence reads both as empty text.
        auto profileText = [&profile](std::optional<QString> (ProfileWithDovraPersonalityRow::*column)() const) {
            return profile ? QJsonValue((*profile.*column)().value_or(QString())) : QJsonValue();
        };
        // The keys are a contract with quickAddCallback, parseSentence and outcomeFormat, which
        // look them up by the same names. A key renamed on one side only would read as empty there
        // without an error.
        const QJsonObject context{
            {QStringLiteral("walletId"), inputs.walletId},
            {QStringLiteral("userId"), inputs.userId},
            {QStringLiteral("date"), currentTimeEnglish()},
            {QStringLiteral("categoryListExpense"), categoryLines(expense, byCategory)},
            {QStringLiteral("categoryListIncome"), categoryLines(income, byCategory)},
            {QStringLiteral("categorisationRules"), ruleTexts},
            {QStringLiteral("currency"), inputs.currencyCode},
            {QStringLiteral("financialGoal"), profileText(&ProfileWithDovraPersonalityRow::financialGoal)},
            {QStringLiteral("reduceSpending"), profileText(&ProfileWithDovraPersonalityRow::reduceSpending)},
            {QStringLiteral("language"), profileText(&ProfileWithDovraPersonalityRow::dovraLanguage)},
            {QStringLiteral("responseTone"), inputs.responseTone},
            {QStringLiteral("mood"), inputs.mood},
            {QStringLiteral("userName"), profileText(&ProfileWithDovraPersonalityRow::name)},
            {QStringLiteral("simpleMode"), inputs.simpleMode},
            {QStringLiteral("walletName"), inputs.walletName},
            {QStringLiteral("subcategoryTitles"), subcategoryTitles},
            {QStringLiteral("currencySymbol"), inputs.currencySymbol},
            {QStringLiteral("dotSeparator"), inputs.dotSeparator},
            {QStringLiteral("currencyAfter"), inputs.currencyAfter},
            {QStringLiteral("savedAtMs"), QDateTime::currentMSecsSinceEpoch()}};
        // The store is looked up again after the reads: the one of the data folder in use
        // now, never one a change of folder replaced while they ran.
        WidgetStore& store = WidgetStore::instance();
        store.save(WidgetKeys::quickAddContext, QString::fromUtf8(QJsonDocument(context).toJson(QJsonDocument::Compact)));
        // Comes after the save, so the widget is redrawn with the new context in the store.
        store.reloadKind(WidgetKinds::addTransaction);
        engine().lastSignature = signature;
    } catch (...) {
        // Not remembered: the next display of the home page tries again.
        logLine(kTag, QStringLiteral("context not saved: ") + exceptionText(std::current_exception()));
    }
}

// Saves the queued entries of the signed-in user one after the other, in the order they were
// added. An entry leaves the queue only after its save, so one that fails stays for later while
// the rest go on.
QCoro::Task<void> WidgetQuickAddService::drainPending() {
    const QString userId = signedInUserId();
    // The loop below is suspended during each save. Without this guard a second call in that time
    // would read the same entries and save them twice.
    if (engine().draining || userId.isEmpty()) co_return;
    engine().draining = true;
    try {
        // A copy of the queue as it is now; entries appended during the drain wait for the next
        // one.
        const QJsonArray queue = queueIn(WidgetStore::instance().get(WidgetKeys::quickAddPending));
        for (const QJsonValue& value : queue) {
            const QJsonObject entry = value.toObject();
            // Another user's adds wait for them.
            if (entry.value(QStringLiteral("userId")).toString() != userId) continue;
            try {
                // Caught just below, so an entry without a reply object is logged and stays in the
                // queue.
                if (!entry.value(QStringLiteral("jsonBody")).isObject()) throw std::runtime_error("no reply in the entry");
                const auto reply = TransactionDataMultipleApiResponseStruct::fromMap(entry.value(QStringLiteral("jsonBody")).toObject());
                co_await TransactionActionService::materializePending(reply, entry.value(QStringLiteral("messageIn")).toString(),
                                                                     entry.value(QStringLiteral("walletId")).toInteger());
            } catch (...) {
                // Kept for the next drain: a failure here may pass (the network, the session).
                logLine(kTag, QStringLiteral("queued add not saved: ") + exceptionText(std::current_exception()));
                // Skips the removal and the streak for this entry and goes on with the next.
                continue;
            }
            // Saved: out of the queue, whatever the widget appended meanwhile.
            const QString id = entry.value(QStringLiteral("id")).toString();
            // Works on the queue as it is at this moment. If the copy held A and B and the widget
            // added C while A was being saved, the update gets A, B, C and writes back B, C.
            WidgetStore::instance().update(WidgetKeys::quickAddPending, [&](const std::optional<QString>& current) {
                QJsonArray rest;
                for (const QJsonValue& other : queueIn(current)) {
                    // An entry without an id is matched by its whole content instead, since an
                    // empty id would match every other entry that lacks one.
                    const bool same = id.isEmpty() ? other == value : other.toObject().value(QStringLiteral("id")).toString() == id;
                    if (!same) rest.append(other);
                }
                return std::optional<QString>(textOf(rest));
            });
            const QJsonValue queuedAt = entry.value(QStringLiteral("queuedAtMs"));
            // An entry without a numeric time counts as logged now.
            const QDateTime loggedAt = queuedAt.isDouble() ? QDateTime::fromMSecsSinceEpoch(queuedAt.toInteger())
                                                           : QDateTime::currentDateTime();
            co_await StreakRewardService::recordLogDay(loggedAt);  // the streak counts the day it was logged
            // Started and not awaited, so the next entry does not wait for the island.
            startTask(DovraIslandService::syncAfterLog(), QStringLiteral("[DovraIsland]"));
        }
    } catch (...) {
        // Gets what the inner handler does not cover, such as a failed read or update of the
        // store. The entries not yet handled stay in the queue.
        logLine(kTag, QStringLiteral("drain stopped: ") + exceptionText(std::current_exception()));
    }
    // Reached after an error too, because the handler above catches everything. If it were left
    // set, no later drain would start until reset().
    engine().draining = false;
}
