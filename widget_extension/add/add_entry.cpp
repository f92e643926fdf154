/*
 * Builds the add-transaction widget's entry and the links that open the chat page. An entry takes
 * its wallet id from the store, and addTransactionURL joins that id to the page's link. The
 * control's intent uses the bare link and reads no store.
 */
#include "widget_extension/add/add_entry.h"

#include <QUrlQuery>

#include "widget_extension/common/widget_links.h"
#include "widget_extension/common/widget_read.h"

namespace {

std::optional<QUrl> chatPageLink() {
    const QUrl url = WidgetLinks::appLink(QStringLiteral("/addTransactionChatMode"));
    // An empty link becomes nullopt here, so both callers pass on one kind of failure.
    if (url.isEmpty()) return std::nullopt;
    return url;
}

}  // namespace

DovraAddEntry makeAddEntry(const WidgetSource& source, const QDateTime& now) {
    const WidgetStoreSnapshot store = WidgetStoreSnapshot::read(source.storeFolder);
    return {now, store.text(WidgetKeys::quickAddWalletId).value_or(QString())};
}

std::optional<QUrl> addTransactionURL(const DovraAddEntry& entry) {
    std::optional<QUrl> url = chatPageLink();
    if (url && !entry.walletId.isEmpty()) {
        QUrlQuery query;
        // Encoded fully, so a stored value cannot add query items of its own.
        query.addQueryItem(QStringLiteral("walletId"), QString::fromLatin1(QUrl::toPercentEncoding(entry.walletId)));
        // setQuery replaces the whole query, and the id is already encoded when it gets here:
        // "a&b" travels as "a%26b".
        url->setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url;
}

DovraAddEntry DovraAddProvider::placeholder(const QDateTime& now) { return {now, QString()}; }

DovraAddEntry DovraAddProvider::snapshot(const WidgetSource& source, const QDateTime& now) {
    return makeAddEntry(source, now);
}

WidgetTimeline<DovraAddEntry> DovraAddProvider::timeline(const WidgetSource& source, const QDateTime& now) {
    return {{makeAddEntry(source, now)}, ReloadPolicy::never()};
}

std::optional<QUrl> DovraOpenAddTransactionIntent::perform() { return chatPageLink(); }
