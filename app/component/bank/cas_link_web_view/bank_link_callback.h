#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The redirect that ends the bank's link page: "https://<web host or a subdomain of
// it>/cas_callback?publicToken=..&state=..". Only https counts, so the token never
// arrives over a plain connection.
struct BankLinkCallback {
    static inline const QString kPath = QStringLiteral("/cas_callback");

    std::optional<QString> publicToken;  // none when missing or empty
    std::optional<QString> state;        // none when missing or empty

    // The callback this address is, or none when it is any other address.
    static std::optional<BankLinkCallback> read(const QUrl& address, const QString& webHost);
    // The app's callback address on the web host (what the bank's page redirects to).
    static QUrl address(const QString& webHost);
};
