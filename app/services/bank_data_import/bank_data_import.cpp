/*
 * Imports bank postings into a wallet in stages: renew the login, page through the postings, have
 * the worker parse them, insert the rows, then move the mark. run() drives the stages and first
 * completes a batch left by an earlier run. The parsed batch is stored on the device before its
 * first insert and removed only after the new mark is stored, so an interruption in between can be
 * resumed. Refused service calls come back as outcome kinds, while failures of the repositories
 * pass through as exceptions.
 */
#include "services/bank_data_import/bank_data_import.h"

#include <QJsonObject>
#include <cmath>

#include "backend/supabase/database/row_date_text.h"
#include "backend/api_requests/api_calls.h"
#include "backend/api_requests/bank_data_calls.h"
#include "kivo/custom_functions/clean_finverse_transaction.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "repositories/finverse_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/bank_data_import/bank_data_mark.h"
#include "services/bank_data_import/pending_bank_import.h"

namespace {

const QString kTag = QStringLiteral("[bank]");

using Kind = BankImportOutcome::Kind;

// ok turns true only once paging has ended without a refusal; until then taken may hold part of
// the postings and must not be imported.
struct BankPostings {
    bool ok = false;
    QJsonArray taken;  // newer than the mark, newest first
};

// The bank login's access token, after storing the refresh token the service rotated.
QCoro::Task<std::optional<QString>> loginAccessToken(const BankImportRequest& r, const FinverseRow& link) {
    // The customer token obtained here authorises the refresh call below, which in turn yields the
    // access token for reading postings.
    const ApiCallResponse customer = co_await FinverseGroup::CreateCustomerTokenCall::call(r.settings, r.backendUrl);
    const std::optional<QString> customerToken = FinverseGroup::CreateCustomerTokenCall::token(customer.jsonBody);
    if (!customer.succeeded() || !customerToken) {
        logLine(kTag, QStringLiteral("customer token refused: %1").arg(customer.statusCode));
        co_return std::nullopt;
    }
    const ApiCallResponse refresh = co_await FinverseGroup::GetLoginTokenRefreshCall::call(
        r.settings, r.backendUrl, *customerToken, link.loginIdentityRefreshToken().value_or(QString()));
    const std::optional<QString> access = FinverseGroup::GetLoginTokenRefreshCall::accessToken(refresh.jsonBody);
    if (!refresh.succeeded() || !access) {
        logLine(kTag, QStringLiteral("login refresh refused: %1").arg(refresh.statusCode));
        co_return std::nullopt;
    }
    // Only a token that came replaces the stored one: writing nothing over it would
    // lose the login.
    if (const std::optional<QString> rotated = FinverseGroup::GetLoginTokenRefreshCall::loginRefreshToken(refresh.jsonBody))
        co_await RepositoryRegistry::instance().finverse().storeRefreshToken(r.userId, r.walletId, *rotated);
    co_return access;
}

// The request and link are taken by value so that they live in the coroutine's own frame across
// its suspensions; loginAccessToken() borrows them from there.
QCoro::Task<BankPostings> newPostings(BankImportRequest r, FinverseRow link) {
    BankPostings out;
    const std::optional<QString> access = co_await loginAccessToken(r, link);
    if (!access) co_return out;
    const BankDataMark mark = BankDataMark::of(link);
    const QString accountId = link.accountId().value_or(QString());
    // The offset counts postings, not pages: page 3 starts at 60. With 20 postings a page, 100
    // pages bound one run to 2000.
    for (int page = 0; page < BankDataImport::kMaxPages; ++page) {
        const ApiCallResponse reply = co_await FinverseGroup::GetTransactionsCall::call(
            r.settings, r.backendUrl, *access, accountId, page * BankDataImport::kPageSize, BankDataImport::kPageSize);
        const std::optional<QJsonArray> list = FinverseGroup::GetTransactionsCall::transactions(reply.jsonBody);
        // A refusal on a later page also gives up the whole read. Importing the pages already read
        // would move the mark past postings that were never seen.
        if (!reply.succeeded() || !list) {
            logLine(kTag, QStringLiteral("transactions refused: %1").arg(reply.statusCode));
            co_return out;
        }
        for (const QJsonValue& t : *list)
            if (mark.takes(t.toObject())) out.taken.append(t);
        // A short page, say 13 postings out of 20, is the last one. A full page also ends the loop
        // when its oldest posting lies before the mark.
        if (list->size() < BankDataImport::kPageSize || mark.reachedBefore(*list)) break;
    }
    out.ok = true;
    co_return out;
}

// The input row of one parsed transaction; the repository stamps its owner.
QJsonObject inputRowOf(const QJsonObject& parsed, qint64 walletId, const QString& clientUuid) {
    QDate day = QDate::fromString(parsed.value(QLatin1String("date")).toString(), QStringLiteral("yyyy-MM-dd"));
    // A transaction whose date is missing or unreadable is filed under today instead of being
    // dropped.
    if (!day.isValid()) day = Clock::instance().today();
    QJsonObject row;
    row.insert(QStringLiteral("item"), parsed.value(QLatin1String("item")).toString());
    // The sign is dropped, so -12.5 is stored as 12.5; the type field is copied from the parser
    // separately.
    row.insert(QStringLiteral("amount"), std::fabs(parsed.value(QLatin1String("amount")).toDouble()));
    row.insert(QStringLiteral("date"), rowDayText(day));
    // The parser's category is taken only when it is one of the wallet's (checked by
    // the caller); an unknown one leaves the row uncategorised.
    const qint64 categoryId = parsed.value(QLatin1String("category_id")).toInteger();
    // A missing category reads as 0 and the field is then left out of the row.
    if (categoryId > 0) row.insert(QStringLiteral("category_id"), categoryId);
    row.insert(QStringLiteral("type"), parsed.value(QLatin1String("type")).toString());
    row.insert(QStringLiteral("wallet_id"), walletId);
    row.insert(QStringLiteral("client_uuid"), clientUuid);
    return row;
}

// Writes the batch's rows that are not in yet, then moves the mark and forgets the batch.
QCoro::Task<BankImportOutcome> finish(BankImportRequest r, PendingBankImport pending, BankDataMark mark) {
    InputRepository& input = RepositoryRegistry::instance().input();
    // The position in the batch is part of each row's client id, so the rows must keep their order
    // from one attempt to the next.
    for (int i = 0; i < pending.rows.size(); ++i) {
        const QString uuid = pending.clientUuidOf(i);
        // On a resumed batch this skips the rows the interrupted run had already written.
        if (co_await input.queryByClientUuid(uuid)) continue;
        co_await input.insert(inputRowOf(pending.rows.at(i).toObject(), r.walletId, uuid));
    }
    const BankDataMark next = mark.after(QDateTime::currentDateTimeUtc(), pending.taken);
    // The mark is stored before the batch is forgotten. If this throws, the batch is still on the
    // device and the next run finishes it; clearing first would let that run take the same
    // postings again.
    const QList<FinverseRow> marked = co_await RepositoryRegistry::instance().finverse().storeMark(
        r.userId, r.walletId, QDateTime::currentDateTimeUtc(), QStringList(next.keptIds.begin(), next.keptIds.end()));
    PendingBankImport::clear(r.userId, r.walletId);
    BankImportOutcome out;
    out.kind = pending.rows.isEmpty() ? Kind::NothingNew : Kind::Imported;
    // Counts the whole batch, including rows an earlier attempt had already inserted.
    out.count = int(pending.rows.size());
    if (!marked.isEmpty()) out.lastSync = marked.last().lastSync();
    co_return out;
}

// Keeps just the two fields that the batch key and BankDataMark::after() read, so the stored batch
// does not carry the full bank postings.
QJsonArray idsAndDays(const QJsonArray& postings) {
    QJsonArray out;
    for (const QJsonValue& v : postings) {
        QJsonObject t;
        t.insert(QStringLiteral("transaction_id"), v.toObject().value(QLatin1String("transaction_id")));
        t.insert(QStringLiteral("posted_date"), v.toObject().value(QLatin1String("posted_date")));
        out.append(t);
    }
    return out;
}

// The parsed rows whose category, when they name one, is among the wallet's.
QJsonArray checkedRows(const QJsonArray& parsed, const BankImportParserInputs& inputs) {
    QSet<qint64> known;
    for (const QStringList* lines : {&inputs.expenseCategories, &inputs.incomeCategories})
        for (const QString& line : *lines) {
            // For "Food(id:12)" the marker is found at 4, the text from 8 on is "12)", and
            // dropping the bracket gives 12. Searching from the end lets a title contain "(id:"
            // itself.
            const qsizetype at = line.lastIndexOf(QLatin1String("(id:"));
            if (at >= 0) known.insert(line.mid(at + 4).chopped(1).toLongLong());
        }
    QJsonArray out;
    for (const QJsonValue& v : parsed) {
        QJsonObject row = v.toObject();
        // Only the category is removed; the transaction stays in the batch at the same position.
        if (!known.contains(row.value(QLatin1String("category_id")).toInteger())) row.remove(QStringLiteral("category_id"));
        out.append(row);
    }
    return out;
}

}  // namespace

QCoro::Task<BankImportOutcome> BankDataImport::run(BankImportRequest r, QCoro::Task<BankImportParserInputs> inputs) {
    FinverseRepository& links = RepositoryRegistry::instance().finverse();
    QList<FinverseRow> fresh = co_await links.queryForWallet(r.walletId);
    if (fresh.isEmpty()) co_return BankImportOutcome{Kind::NotLinked};

    // A batch an earlier run parsed but did not finish goes first.
    int resumed = 0;
    // The earlier batch must be finished before new postings are read, because its postings are
    // not yet covered by the stored mark and would be fetched and parsed again.
    if (const std::optional<PendingBankImport> pending = PendingBankImport::load(r.userId, r.walletId)) {
        logLine(kTag, QStringLiteral("finishing an earlier import"));
        resumed = (co_await finish(r, *pending, BankDataMark::of(fresh.last()))).count;
        // finish() has moved the mark, so the link is read again; the old copy would let the
        // postings just imported through once more.
        fresh = co_await links.queryForWallet(r.walletId);
        if (fresh.isEmpty()) co_return BankImportOutcome{Kind::NotLinked};
    }

    const BankPostings postings = co_await newPostings(r, fresh.last());
    // Awaited ahead of the failure check, so a refused bank call still lets the loading complete
    // before run() returns.
    const BankImportParserInputs parserInputs = co_await std::move(inputs);
    // The rows finished from the earlier batch are reported even when this part of the run fails.
    if (!postings.ok) co_return BankImportOutcome{Kind::BankFailed, resumed};

    PendingBankImport batch;
    batch.taken = idsAndDays(postings.taken);
    batch.batchKey = PendingBankImport::batchKeyOf(r.walletId, batch.taken);
    // Nothing new: the parser is not asked to read an empty text.
    if (!postings.taken.isEmpty()) {
        CFWorkerAddTransactionFinverseCall::Args args;
        args.categorisationRules = parserInputs.rules;
        args.categoryListExpense = parserInputs.expenseCategories;
        args.categoryListIncome = parserInputs.incomeCategories;
        args.content = cleanFinverseTransaction(postings.taken, Clock::instance().today()).value_or(QString());
        args.currency = r.currency;
        args.date = r.dateText;
        const QString bearer = co_await userBearerToken();
        const ApiCallResponse reply = co_await CFWorkerAddTransactionFinverseCall::call(
            r.settings.effectiveParseWorkerUrl(r.backendUrl), bearer, args);
        // Leaving here comes before both the save and the mark, so the next run reads the same
        // postings and asks the parser again.
        if (!reply.succeeded() || !reply.jsonBody.isObject()) {
            logLine(kTag, QStringLiteral("parse worker refused: %1").arg(reply.statusCode));
            co_return BankImportOutcome{Kind::ParserFailed, resumed};
        }
        batch.rows = checkedRows(reply.jsonBody.toObject().value(QLatin1String("transactions")).toArray(), parserInputs);
        // Must precede the inserts: a resumed run then writes these same rows under the same
        // client ids without asking the parser again. A failed save is logged and the import goes
        // on without that protection.
        if (!batch.save(r.userId, r.walletId)) logLine(kTag, QStringLiteral("could not keep the batch on this device"));
    }
    // An empty batch goes through finish() as well, which moves the mark although there is nothing
    // to insert.
    BankImportOutcome out = co_await finish(r, batch, BankDataMark::of(fresh.last()));
    out.count += resumed;
    // With 3 resumed rows and nothing new, finish() reports NothingNew; the total of 3 turns that
    // into Imported.
    if (out.count > 0) out.kind = Kind::Imported;
    co_return out;
}
