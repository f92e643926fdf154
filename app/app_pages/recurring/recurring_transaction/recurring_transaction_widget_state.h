#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/recurring/recurring_transaction/recurring_sort.h"
#include "backend/supabase/database/tables/recurring_transactions.h"
#include "backend/supabase/database/tables/recurring_transactions_view.h"
#include "services/connectivity/connectivity_mixin.h"

// The recurring transaction definitions of the current wallet, as cards in the
// chosen order, with the add button; a card opens its edit page. The list loads again
// when the add or edit page has closed. It needs the network: offline it says so, and
// a failed load offers a retry.
class RecurringTransactionWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool online READ online NOTIFY connectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)
    Q_PROPERTY(bool showSortButton READ showSortButton NOTIFY listChanged)
    Q_PROPERTY(int sortChoice READ sortChoice NOTIFY sortChanged)
    Q_PROPERTY(QVariantList sortChoices READ sortChoices NOTIFY sortChanged)
    Q_PROPERTY(QString loadFailedText READ loadFailedText CONSTANT)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
public:
    explicit RecurringTransactionWidgetState(QObject* parent = nullptr);
    ~RecurringTransactionWidgetState() override;

    bool online() const { return lastKnownConnected; }
    bool loading() const { return loading_; }
    bool loadFailed() const { return loadFailed_; }
    QVariantList cards() const;
    bool showSortButton() const { return rows_.size() > 1; }
    int sortChoice() const { return int(sort_); }
    // The two choices in order: {label, checked}.
    QVariantList sortChoices() const;
    QString loadFailedText() const;
    QString retryText() const;

    // When the page shows: the connection, the stored order, the analytics event and
    // the first load.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void setSort(int choice);
    Q_INVOKABLE void openAdd();
    Q_INVOKABLE void openEdit(int index);
    Q_INVOKABLE void close();

    // The wallet's view rows; the stored rows with an original amount fill the map.
    QCoro::Task<QList<RecurringTransactionsViewRow>> _loadRecurring();
    void _loadSort();
    // Ends when the load it started has ended (at once when the page has gone).
    QCoro::Task<void> waitForRequestCompleted();
    QString timeZoneName() const { return timeZone_; }

signals:
    void connectionChanged();
    void loadingChanged();
    void listChanged();
    void sortChanged();

private:
    void onConnectivityChanged(bool connected) override;
    void pushAndReloadOnReturn(const QString& route, const QList<std::pair<QString, QString>>& query);
    QVariantMap cardOf(const RecurringTransactionsViewRow& row) const;

    RecurringSort sort_ = RecurringSort::upcoming;
    QList<RecurringTransactionsViewRow> rows_;  // in the chosen order
    QHash<qint64, RecurringTransactionsRow> originals_;
    QString timeZone_;
    bool loading_ = false;
    bool loadFailed_ = false;
    bool loadedOnce_ = false;
    int returnDepth_ = -1;
};
