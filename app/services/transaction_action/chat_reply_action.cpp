/*
 * Carries out the intent of a parsed chat reply and returns the row changes the chat should show.
 * carryOutChatAction lets TransactionActionService do the work, then builds the shown rows from
 * its results. Added transactions become full cards through savedTransactionCards and cardColumns;
 * an edit or a deletion changes only the message of the assistant's row.
 */
#include "services/transaction_action/chat_reply_action.h"

#include "backend/schema/util/fallback_icon_url.h"

namespace {

std::optional<CategoryDataStruct> categoryOf(const TransactionActionContext& ctx, qint64 id) {
    for (const CategoryDataStruct& c : ctx.categories)
        if (c.id() == id) return c;
    return std::nullopt;
}

// Gives JSON null when no row has the id, so the title column is still written.
QJsonValue subcategoryTitle(const QList<SubcategoryRow>& subcategories, qint64 id) {
    for (const SubcategoryRow& s : subcategories)
        if (s.id() == id) return s.data().value(QStringLiteral("title"));
    return QJsonValue::Null;
}

QJsonObject cardColumns(const TransactionAddResult& result, const TransactionActionContext& ctx,
                        const QList<SubcategoryRow>& subcategories, const CurrencyDataStruct& currency) {
    const QJsonObject& saved = result.row.data();
    // A category chosen for the result outranks the one in the saved row, both for the id and for
    // the title and icon below.
    const qint64 categoryId =
        result.chosenCategory ? result.chosenCategory->id() : saved.value(QStringLiteral("category_id")).toInteger();
    const std::optional<CategoryDataStruct> category =
        result.chosenCategory ? result.chosenCategory : categoryOf(ctx, categoryId);
    // Starts from the result's chat row where there is one, so columns not set below keep their
    // values; those inserted here replace the old ones.
    QJsonObject columns = result.chatRow ? result.chatRow->data() : QJsonObject();
    columns.insert(QStringLiteral("is_transaction"), true);
    columns.insert(QStringLiteral("transaction_id"), saved.value(QStringLiteral("id")));
    columns.insert(QStringLiteral("excluded_from_ai_context"), true);
    for (const char* column : {"item", "amount", "date", "type", "note", "image_url"})
        columns.insert(QLatin1String(column), saved.value(QLatin1String(column)));
    columns.insert(QStringLiteral("category_id"), categoryId);
    if (category) {
        columns.insert(QStringLiteral("category_title"), category->title());
        // A category without a type of its own takes the transaction's saved type.
        columns.insert(QStringLiteral("category_type"),
                       category->type().isEmpty() ? saved.value(QStringLiteral("type")) : QJsonValue(category->type()));
        columns.insert(QStringLiteral("icon_image_url"), category->iconImageUrl.isSet() && !category->iconImageUrl().isEmpty()
                                                             ? category->iconImageUrl()
                                                             : fallbackIconUrl());
    } else {
        // The id is not among the context's categories: title and icon are cleared, so a reused
        // chat row cannot keep those of another category.
        columns.insert(QStringLiteral("category_title"), QJsonValue::Null);
        columns.insert(QStringLiteral("category_type"), saved.value(QStringLiteral("type")));
        columns.insert(QStringLiteral("icon_image_url"), QJsonValue::Null);
    }
    const QJsonValue subcategory = saved.value(QStringLiteral("subcategory_id"));
    columns.insert(QStringLiteral("subcategory_id"), subcategory);
    // A null subcategory_id reads as 0 here, which gives a null title unless a subcategory has
    // that id.
    columns.insert(QStringLiteral("subcategory_title"), subcategoryTitle(subcategories, subcategory.toInteger()));
    columns.insert(QStringLiteral("wallet_currency_code"), currency.code());
    columns.insert(QStringLiteral("wallet_currency_symbol"), currency.symbol());
    return columns;
}

}  // namespace

QList<ChatShownRow> savedTransactionCards(const QList<TransactionAddResult>& results, const TransactionActionContext& ctx,
                                          const QList<SubcategoryRow>& subcategories, const CurrencyDataStruct& currency) {
    QList<ChatShownRow> cards;
    for (int i = 0; i < results.size(); ++i) {
        const TransactionAddResult& result = results[i];
        if (!result.chatLinked) continue;
        // The first result uses the exchange's assistant row, later ones their own chat row. With
        // assistant row 50, a second result in row 51 and a third not linked, the cards are 50 and
        // 51. The index counts results, not cards, so when the first is not linked no other takes
        // over row 50.
        const std::optional<qint64> chatId =
            i == 0 ? ctx.assistantRowId : (result.chatRow ? std::optional<qint64>(result.chatRow->id()) : std::nullopt);
        if (!chatId) continue;
        QJsonObject columns = cardColumns(result, ctx, subcategories, currency);
        // The reply's text goes on the first card only, replacing any message copied from its chat
        // row; a missing reply becomes an empty text.
        if (i == 0) columns.insert(QStringLiteral("message"), ctx.message().value_or(QString()));
        cards.append({*chatId, columns});
    }
    return cards;
}

QCoro::Task<ChatActionOutcome> carryOutChatAction(TransactionActionContext ctx,
                                                  TransactionActionService::UncategorisedSheet sheet,
                                                  QList<SubcategoryRow> subcategories, CurrencyDataStruct currency) {
    TransactionActionService service(std::move(sheet));
    // A missing intent becomes an empty string, which matches no branch: nothing is carried out
    // and the outcome stays empty.
    const QString intent = ctx.intent().value_or(QString());
    ChatActionOutcome outcome;
    if (intent == u"add_transaction") {
        outcome.added = co_await service.handleAddTransactions(ctx);
        outcome.shownRows = savedTransactionCards(outcome.added, ctx, subcategories, currency);
    } else if (intent == u"edit_transaction" || intent == u"delete_transaction") {
        if (intent == u"edit_transaction") {
            outcome.edited = co_await service.handleEditTransaction(ctx);
        } else {
            co_await service.handleDeleteTransaction(ctx);
        }
        // The service wrote the answer into the exchange's row.
        if (ctx.assistantRowId && (intent == u"delete_transaction" || outcome.edited)) {
            QJsonObject answer;
            answer.insert(QStringLiteral("message"), ctx.message().value_or(QString()));
            outcome.shownRows.append({*ctx.assistantRowId, answer});
        }
    }
    co_return outcome;
}
