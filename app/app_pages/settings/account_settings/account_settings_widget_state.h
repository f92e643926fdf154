#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile.h"
#include "kivo/util/stream.h"


// The account settings page: the profile card (following the user's profile row), the
// app language, and the account's settings in titled groups, most of which open a
// dialog or sheet that saves for itself. The page itself writes the manual-mode and
// app-lock switches, the main currency and the log-out reset. A profile without a name
// opens the name dialog at once, which the user must answer.
class AccountSettingsWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool profileLoading READ profileLoading NOTIFY profileChanged)
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY profileChanged)
    // The name as the card shows it (at most 24 characters and "…"), "Name" when missing.
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY profileChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(QString mainCurrencyText READ mainCurrencyText NOTIFY valuesChanged)
    Q_PROPERTY(bool manualTransactionMode READ manualTransactionMode NOTIFY valuesChanged)
    Q_PROPERTY(bool appLockEnabled READ appLockEnabled NOTIFY valuesChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    static constexpr int kNameShownChars = 24;

    explicit AccountSettingsWidgetState(QObject* parent = nullptr);
    ~AccountSettingsWidgetState() override;

    bool profileLoading() const { return !profileKnown_; }
    QString name() const;
    bool nameMissing() const { return name().isEmpty(); }
    QString cardTitle() const;
    QString initial() const;
    QString email() const;
    bool online() const;
    QString mainCurrencyText() const;
    bool manualTransactionMode() const;
    bool appLockEnabled() const;
    QVariantMap texts() const;

    // After the first frame: the missing-name check.
    Q_INVOKABLE void firstFrameShown();
    QCoro::Task<void> checkMissingName();

    Q_INVOKABLE void back();
    Q_INVOKABLE QCoro::QmlTask openNameDialog();
    Q_INVOKABLE QCoro::QmlTask openPersonality();
    Q_INVOKABLE QCoro::QmlTask openReplyLanguage();
    Q_INVOKABLE QCoro::QmlTask openFinancialGoal();
    Q_INVOKABLE QCoro::QmlTask openTheme();
    Q_INVOKABLE void openHomepageConfiguration();
    Q_INVOKABLE QCoro::QmlTask openAmountFormat();
    Q_INVOKABLE QCoro::QmlTask openMonthStart();
    Q_INVOKABLE QCoro::QmlTask openReminder();
    Q_INVOKABLE QCoro::QmlTask openExport(QQuickWindow* window);
    Q_INVOKABLE QCoro::QmlTask openImport(QQuickWindow* window);
    Q_INVOKABLE void chooseLanguage(const QString& languageCode);

    // The code the currency sheet opens with.
    Q_INVOKABLE QString currencySheetCode() const;
    Q_INVOKABLE QCoro::QmlTask currencyPickedTask(const QString& code, const QString& symbol) {
        return currencyPicked(code, symbol);
    }
    QCoro::Task<void> currencyPicked(QString code, QString symbol);

    Q_INVOKABLE void setManualTransactionMode(bool on);
    Q_INVOKABLE QCoro::QmlTask setAppLockTask(bool on) { return setAppLock(on); }
    // Turning the lock on needs the check first (and a device that has one); off needs none.
    QCoro::Task<void> setAppLock(bool on);

    Q_INVOKABLE QCoro::QmlTask logOutTask() { return logOut(); }
    QCoro::Task<void> logOut();

signals:
    void profileChanged();
    void onlineChanged();
    void valuesChanged();
    void textsChanged();

private:
    void watchProfile();
    QCoro::Task<void> afterNameDialog(bool dismissible);

    std::optional<ProfileRow> profile_;
    bool profileKnown_ = false;
    Subscription<std::optional<ProfileRow>> profileSubscription_;
    bool missingNameChecked_ = false;
};
