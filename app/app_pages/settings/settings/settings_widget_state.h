#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "kivo/animations/animation_info.h"
#include "kivo/nav/app_router.h"
#include "services/connectivity/connectivity_mixin.h"

// The settings tab: the assistant with the theme button, and cards leading to the
// wallet and account settings, the AI connection page, the feature requests, a mail to
// support and the legal web pages. It keeps no setting of its own and writes nothing.
// A link that nothing on the device opens says so in the app message.
class SettingsWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasNetworkConnection READ hasNetworkConnection NOTIFY connectionChanged)
    // The offline banner's entrance: from 15 points above into place in 1 s.
    Q_PROPERTY(AnimationInfo* bannerAnimation READ bannerAnimation CONSTANT)
    // The label of the AI connection card, in the app's language.
    Q_PROPERTY(QString aiConnectLabel READ aiConnectLabel NOTIFY textsChanged)
public:
    static constexpr int kSlideMs = 300;

    explicit SettingsWidgetState(QObject* parent = nullptr);
    ~SettingsWidgetState() override;

    AnimationInfo* bannerAnimation() const { return bannerAnimation_; }
    QString aiConnectLabel() const;

    // The mail to support (its address alone) and a page of the website, over https.
    static QString contactUrl();
    static QString websiteUrl(const QString& path);

    // Once, when the page is shown: follows the connection, reports the screen and, after
    // the first frame, reads the current wallet's row for the wallet settings card.
    Q_INVOKABLE void pageShown();
    QCoro::Task<void> loadCurrentWallet();

    Q_INVOKABLE QCoro::QmlTask openTheme();
    // Opens the wallet settings with the wallet's row when it has been read, else without.
    Q_INVOKABLE void openWalletSettings();
    Q_INVOKABLE void openAccountSettings();
    Q_INVOKABLE void openAiConnect();
    Q_INVOKABLE void openFeatureRequest();
    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();

signals:
    void connectionChanged();
    void textsChanged();

private:
    void push(const QString& route, const AppRouter::Query& query = {});
    void openWebsitePage(const QString& path);

    AnimationInfo* bannerAnimation_;
    // Unset until the read after the first frame answered; at most one row.
    std::optional<QList<WalletViewWithMembersRow>> currentWalletRows_;
    bool shown_ = false;
};
