#pragma once

#include <QString>
#include <QStringList>

#include "platform/build_settings/bank_data_settings.h"

// Settings supplied with the build: where the backend and its services are, and the
// public keys the app may carry. Defaults point at a local backend on loopback.
// A JSON settings file (DOVRA_SETTINGS_FILE, else "settings.json" in the data root)
// overrides the defaults, and environment variables override the file:
//   DOVRA_BACKEND_URL, DOVRA_ANON_KEY, DOVRA_SYNC_URL, DOVRA_ANALYTICS_KEY,
//   DOVRA_ANALYTICS_HOST, DOVRA_PROBE_ENDPOINTS (comma-separated), DOVRA_APP_GROUP_ID,
//   DOVRA_REMOTE_CONFIG_URL, DOVRA_APP_RELEASE_URL, DOVRA_IDENTITY_PROVIDER_URL, DOVRA_DEEP_LINK_HOST, DOVRA_WEB_HOST,
//   DOVRA_CAPTURE_MAIL_DOMAIN, DOVRA_SUPPORT_EMAIL, DOVRA_CROSS_APP_PROMO_URL,
//   DOVRA_ATTRIBUTION_INVITE_LINK_BASE,
//   DOVRA_GOOGLE_CLIENT_ID, DOVRA_GOOGLE_SERVER_CLIENT_ID, DOVRA_APPLE_SERVICE_ID.
// No secret is built in: the anonymous key is public by design and empty by default.
struct BuildSettings {
    QString backendUrl = QStringLiteral("http://127.0.0.1:54321");
    QString anonKey;
    QString syncUrl;           // empty: the backend's own sync endpoint
    QString analyticsKey;      // empty: analytics stay on this device
    QString analyticsHost;
    QStringList probeEndpoints;  // empty: the backend's health endpoint only
    QString appGroupId = QStringLiteral("group.com.dovra.moneytracker");
    QString remoteConfigUrl;   // empty: the backend's remote-config endpoint
    QString appReleaseUrl;     // the latest release's lookup; empty: the backend's
    QString identityProviderUrl;  // empty: the backend's test identity provider
    // The Google sign-in's client ids (the app's, and the backend's, for which the id
    // token is issued) and the Apple service id; empty: the provider's default audience.
    QString googleClientId;
    QString googleServerClientId;
    QString appleServiceId;
    // The host of the app's own-scheme deep links, shared with the widget extension,
    // and the web host whose invitation links the app opens.
    QString deepLinkHost = QStringLiteral("open.dovra.app");
    QString webHost = QStringLiteral("dovra.app");
    // Where the invitation links handed out through the attribution service's link host
    // start (scheme, host and path, no query); empty: "/invite" on the web host.
    QString attributionInviteLinkBase;
    // The domain on which the backend receives the mail forwarded to a wallet's alias.
    QString captureMailDomain = QStringLiteral("in.dovra.app");
    // Where the app's server-failure messages send the user for help.
    QString supportEmail = QStringLiteral("support@dovra.app");
    // The install link of the makers' other app that the home page's promotion card
    // opens; empty: the card opens nothing.
    QString crossAppPromoUrl;
    QString appVersion = QStringLiteral(DOVRA_VERSION);
    // The bank-data service and the parse worker of the older bank import.
    BankDataSettings bankData;

    QString effectiveSyncUrl() const;
    QStringList effectiveProbeEndpoints() const;
    QString effectiveRemoteConfigUrl() const;
    QString effectiveAppReleaseUrl() const;
    QString effectiveIdentityProviderUrl() const;
    // Where the password-reset e-mail's link leads: the web host's "/updatePassword".
    QString passwordResetRedirectUrl() const;
    QString effectiveAttributionInviteLinkBase() const;

    // Loads defaults, then the settings file, then the environment.
    static BuildSettings load();
    static const BuildSettings& instance();
    static void install(const BuildSettings& settings);
};
