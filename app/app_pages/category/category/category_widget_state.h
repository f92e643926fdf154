#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/category_view.h"
#include "services/connectivity/connectivity_mixin.h"

// The category page: the current wallet's categories in an Expense and an Income
// tab, read from the backend. The wallet's owner adds categories, copies them from
// another wallet and opens a category's detail page; anyone else gets the not-owner
// notice. The owner test asks who owns the wallet and fails closed.
class CategoryWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasNetworkConnection READ online NOTIFY connectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY listChanged)
    Q_PROPERTY(QVariantList expenseRows READ expenseRows NOTIFY listChanged)
    Q_PROPERTY(QVariantList incomeRows READ incomeRows NOTIFY listChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY ownerChanged)
    Q_PROPERTY(int tabBarCurrentIndex READ tabBarCurrentIndex WRITE setTabBarCurrentIndex NOTIFY tabChanged)
public:
    explicit CategoryWidgetState(QObject* parent = nullptr);
    ~CategoryWidgetState() override;

    bool online() const { return lastKnownConnected; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    QVariantList expenseRows() const { return expenseRows_; }
    QVariantList incomeRows() const { return incomeRows_; }
    bool isOwner() const { return isOwner_; }
    int tabBarCurrentIndex() const { return tabIndex_; }
    void setTabBarCurrentIndex(int index);
    // "Income" on the second tab, else "Expense".
    QString createCategoryType() const;

    Q_INVOKABLE void pageShown();
    // A card, given its row map: the detail page for the owner (never for an
    // Uncategorised category), else the not-owner notice.
    Q_INVOKABLE void tapCategory(const QVariantMap& row);
    // The add button: asks the view to open the create sheet (`createSheetRequested`).
    Q_INVOKABLE void pressAdd();
    Q_INVOKABLE void pressCopyFromWallet();
    Q_INVOKABLE void createSheetClosed();
    Q_INVOKABLE void goBack();

    // Queries the list again (every refresh of the page does).
    void refresh();
    QCoro::Task<void> loadOwner();
    QCoro::Task<void> loadList();

signals:
    void connectionChanged();
    void listChanged();
    void ownerChanged();
    void tabChanged();
    void createSheetRequested(const QString& categoryType);

private:
    QCoro::Task<void> runCopy();
    static QVariantMap cardOf(const CategoryViewRow& row);

    bool shown_ = false;
    bool loading_ = true;
    bool failed_ = false;
    bool isOwner_ = false;
    int tabIndex_ = 0;
    int query_ = 0;
    QVariantList expenseRows_;
    QVariantList incomeRows_;
    std::optional<Subscription<int>> writes_;
};
