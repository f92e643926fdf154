#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppRouter;

// The four-tab page a signed-in user sees at the root: home, transactions, money
// tools and settings. Switching tabs changes the body only, never the route; only the
// selected tab's page is built, so a tab starts afresh when the user comes back.
class NavBarPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialPage READ initialPage WRITE setInitialPage NOTIFY currentChanged)
    Q_PROPERTY(QString currentPageKey READ currentPageKey NOTIFY currentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentPageUrl READ currentPageUrl NOTIFY currentChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
public:
    struct Tab {
        QString key;
        QString icon;      // icon font ligature
        QString labelKey;  // text key of the label
        QString pageUrl;
    };
    static const QList<Tab>& tabTable();

    // Follows the app's router: a link from outside to the root (the summary widget's)
    // shows the first tab, home, whichever tab was shown last.
    explicit NavBarPageState(QObject* parent = nullptr);

    QString initialPage() const { return initialPage_; }
    // Taken once, when the page is created; a later change of the route makes a new page.
    void setInitialPage(const QString& key);
    QString currentPageKey() const { return currentPageKey_; }
    int currentIndex() const;
    QString currentPageUrl() const;
    QVariantList tabs() const;

    // Tapping a tab; the selected one keeps its page.
    Q_INVOKABLE void selectTab(int index);

signals:
    void currentChanged();

private:
    void followRouter();

    QPointer<AppRouter> router_;
    QString initialPage_;
    QString currentPageKey_ = QStringLiteral("HomePage");
    bool initialTaken_ = false;
};
