/*
 * Checks the query text that PostgrestQuery builds, without a backend or client. Each test chains
 * filters on a fresh query and compares the resulting string, mostly after percent-decoding so the
 * expected text stays readable. The null-safe helpers are checked for the queries they must leave
 * untouched.
 */
#include "backend/supabase/database/null_safe_postgrest_filters.h"
#include "platform/backend_client/postgrest_query.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Decoding hides the escaping, so a test about escaping has to read queryString() itself.
QString decoded(const PostgrestQuery& q) { return QUrl::fromPercentEncoding(q.queryString().toUtf8()); }

// The null client is enough because these tests never execute the query.
PostgrestQuery query() { return PostgrestQuery(nullptr, QStringLiteral("input")); }

}  // namespace

TEST(PostgrestQueryText, FiltersOrderAndRange) {
    struct Case { std::function<void(PostgrestQuery&)> build; QString expected; };
    // Some defaults show only in the expected text: order("date") sorts descending, while
    // order("id", true, false) gives id.asc.nullslast. Spaces in a select list go unless they are
    // inside quotes, and list items are quoted when they hold a comma or a quote.
    const std::vector<Case> cases{
        {[](auto& q) { q.select().eq("id", 5); }, "select=*&id=eq.5"},
        {[](auto& q) { q.select("currency_code, rate_per_usd,\n \"a b\""); },
         "select=currency_code,rate_per_usd,\"a b\""},
        {[](auto& q) { q.neq("amount", 0).gt("amount", 1.5).lte("date", "2024-05-01"); },
         "amount=neq.0&amount=gt.1.5&date=lte.2024-05-01"},
        {[](auto& q) { q.ilike("item", "%Coffee%").like("note", "a*"); }, "item=ilike.%Coffee%&note=like.a*"},
        {[](auto& q) { q.is("wallet_id", QJsonValue::Null).not_("is_archived", "eq", true); },
         "wallet_id=is.null&is_archived=not.eq.true"},
        {[](auto& q) { q.inFilter("item", {"a,b", "c", "say \"hi\""}); }, "item=in.(\"a,b\",c,\"say \\\"hi\\\"\")"},
        {[](auto& q) { q.or_("id.eq.1,item.eq.\"x,y\""); }, "or=(id.eq.1,item.eq.\"x,y\")"},
        {[](auto& q) { q.order("date").order("id", true, false).limit(10).offset(20); },
         "order=date.desc,id.asc.nullslast&limit=10&offset=20"},
    };
    for (const Case& c : cases) {
        PostgrestQuery q = query();
        c.build(q);
        EXPECT_EQ(decoded(q), c.expected);
    }
}

TEST(PostgrestQueryText, ValuesThatLookLikeSyntaxStayValues) {
    PostgrestQuery q = query();
    // Unescaped, the text would end at the ampersand and b=c would be read as a second parameter.
    q.eq("item", "a&b=c");
    EXPECT_EQ(q.queryString(), "item=eq.a%26b%3Dc") << "a value cannot add a parameter";
}

TEST(NullSafeFilters, MissingValuesLeaveTheQueryAlone) {
    using namespace NullSafePostgrestFilters;
    PostgrestQuery q = query();
    eqOrNull<qint64>(q, "id", std::nullopt);
    neqOrNull<double>(q, "amount", std::nullopt);
    gteOrNull<QString>(q, "date", std::nullopt);
    // An empty list counts as missing, just like nullopt in the next call, so neither narrows the
    // query.
    inFilterOrNull<qint64>(q, "wallet_id", QList<qint64>{});
    inFilterOrNull<qint64>(q, "wallet_id", std::nullopt);
    EXPECT_FALSE(q.hasFilter());
    EXPECT_EQ(q.queryString(), "");

    inFilterOrNull<qint64>(q, "wallet_id", QList<qint64>{1, 2});
    lteOrNull<QDateTime>(q, "date", QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(decoded(q), "wallet_id=in.(1,2)&date=lte.2024-05-01T00:00:00.000");

    PostgrestQuery none = query();
    // Unlike eqOrNull, a missing value here becomes a condition of its own, id=is.null, so the
    // query does count as filtered.
    eqOrNone<qint64>(none, "id", std::nullopt);
    EXPECT_EQ(decoded(none), "id=is.null");
    EXPECT_TRUE(none.hasFilter());
}
