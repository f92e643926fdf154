#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

enum class IdentityProviderKind { Google, Apple };

// The account the user picks in the provider's sign-in sheet.
struct IdentityAccount {
    QString subject;  // the provider's stable id of the account
    QString email;
};

// What a finished sign-in sheet hands back. The access token is empty when the
// provider issues none.
struct IdentityCredential {
    QString idToken;
    QString accessToken;
};

// A failure of the sheet or of the provider itself (not of the backend).
class IdentityProviderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Obtains an id token for the Google and Apple sign-ins. This system has no platform
// sign-in sheets, so an account chooser stands in for the sheet and the token comes
// from a configurable identity provider's token endpoint (BuildSettings).
class IdentityProvider {
public:
    // Shows the account choice; none when the user closes it.
    using AccountChooser = std::function<QCoro::Task<std::optional<IdentityAccount>>(IdentityProviderKind)>;

    IdentityProvider();
    virtual ~IdentityProvider() = default;

    static IdentityProvider& instance();
    // Tests put their own in place (not owned); nullptr restores the default.
    static void install(IdentityProvider* provider);

    void setAccountChooser(AccountChooser chooser) { chooser_ = std::move(chooser); }

    // Signs out of the provider's own session so that the chooser shows every time.
    virtual QCoro::Task<void> signOut() { co_return; }
    // None when the user closed the chooser. `nonce` goes into the id token as given.
    virtual QCoro::Task<std::optional<IdentityCredential>> signIn(IdentityProviderKind kind, QString nonce);

    // The account given by DOVRA_IDENTITY_ACCOUNT (an e-mail address), else none.
    static QCoro::Task<std::optional<IdentityAccount>> accountFromEnvironment(IdentityProviderKind kind);
    // A stable subject for an e-mail address, the same on every run.
    static QString subjectFor(IdentityProviderKind kind, const QString& email);

private:
    AccountChooser chooser_;
    QNetworkAccessManager network_;
};
