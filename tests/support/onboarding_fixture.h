#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "platform/analytics/analytics_sink.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/onboarding_run/onboarding_run.h"
#include "wallet_sharing_fixture.h"

// The onboarding pages against a real dovra-backend, shown through the router's page
// stack (its keys and back rules) in an offscreen window, for a user with a profile row.
class OnboardingTest : public WalletSharingTest {
protected:
    void SetUp() override {
        WalletSharingTest::SetUp();
        if (IsSkipped()) return;
        http->insert("profile", {{"id", userId}}, signedInUser());
        OnboardingRun::instance().left();
        notifier.stopShowingSplashImage();
        showRouter();
    }
    void TearDown() override {
        ui.reset();
        OnboardingRun::instance().left();
        WalletSharingTest::TearDown();
    }

    // The window over the fixture's router (a test may have made a new one).
    void showRouter() {
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/tests/app_pages/onboarding/OnboardingRouterHarness.qml"),
                             {{"router", QVariant::fromValue<QObject*>(router.get())}}))
            << ui->errors().toStdString();
        ui->settle(100);
    }
    // The backend serves these remote switches, and the app has fetched them.
    void serveRemoteConfig(const QJsonObject& values) {
        QFile file(QFileInfo(backend.databasePath()).dir().filePath("remote-config.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(values).toJson());
        file.close();
        auto config = std::make_unique<RemoteConfigService>(backend.baseUrl() + "/remote-config/v1",
                                                            QDir(root()).filePath("remote-config-cache.json"));
        RemoteConfigService* service = config.get();
        RemoteConfigService::install(std::move(config));
        runTask(service->fetchAndActivate());
    }

    QString topRoute() const { return router->top() ? router->top()->routeName() : QString(); }
    bool reaches(const QString& route) {
        const bool reached = waitUntil([&] { return topRoute() == route; });
        ui->settle(400);  // the entering page's transition
        return reached;
    }
    QVariantMap topParameters() const { return router->top()->pageProperties().value("parameters").toMap(); }

    // A shown item of the page; the test stops when there is none.
    QQuickItem* item(const QString& objectName) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = ui->findShown(objectName)) != nullptr; });
        if (!found) throw std::runtime_error("not shown: " + objectName.toStdString());
        return found;
    }
    void tap(const QString& objectName) {
        QQuickItem* target = item(objectName);
        ASSERT_TRUE(target) << qPrintable(objectName);
        ui->click(target);
        ui->settle(80);
    }
    // Types into the page's text field (its inner area).
    void typeInto(const QString& objectName, const QString& text) {
        QQuickItem* field = item(objectName + "Input");
        ASSERT_TRUE(field) << qPrintable(objectName);
        if (!field->hasActiveFocus()) ui->click(field);
        ui->typeText(text);
        ui->settle(80);
    }
    void key(int k) {
        ui->pressKey(k);
        ui->settle(60);
    }
    // The toast lies over the main button: a tap on it dismisses it first.
    void dismissToast() {
        AppPresenter& presenter = AppPresenter::instance();
        presenter.dismissToast(presenter.toastId());
        ASSERT_TRUE(waitUntil([&] { return !presenter.toastShown(); }));
        ui->settle(50);
    }
    QString focusedName() const {
        QQuickItem* focused = ui->window()->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    bool continueEnabled() { return item("onboardingContinue")->property("enabledAction").toBool(); }
    bool chosen(int card) {
        QQuickItem* c = item("choiceCard_" + QString::number(card));
        return c && c->property("chosen").toBool();
    }

    QStringList analyticsEvents(const QString& name) const {
        QStringList found;
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Events))
            if (r.name == name) found << r.parameters.value(QStringLiteral("screen_name")).toString();
        return found;
    }
    QJsonObject profileRow() { return backendRows("profile?id=eq." + userId).at(0).toObject(); }

    // The folder of the screenshots below build/tests/screenshots.
    virtual QString shotFolder() const { return QStringLiteral("onboarding"); }
    void shot(const QString& name) {
        ui->settle(900);
        const QString path = testScreenshotPath(shotFolder() + u'/' + LocalizationsScope::instance().languageCode() +
                                                u'/' + name + QStringLiteral(".png"));
        ASSERT_TRUE(ui->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    std::unique_ptr<QmlTestHelper> ui;
};
