#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>
#include <utility>

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "services/connectivity/connectivity_mixin.h"

// The spending trend page: the expenses or incomes of the selected wallets per day of a
// week or month period, or per month of a year, read from the backend (so online only).
// The period is the app's (its week, month and year), moved only through the pickers.
// Every change (the app state, the connection, a chip, a kind, a picker closing) reads
// again; the newest read wins and the previous points stay until it answers. Without a
// network, or after a failed read, the page shows the offline message and reads
// nothing until its next change.
class LineChartWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chartType READ chartType NOTIFY chartChanged)
    // 2 week, 3 month, 4 year.
    Q_PROPERTY(int periodState READ periodState NOTIFY chartChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY chartChanged)
    Q_PROPERTY(QString periodText READ periodText NOTIFY chartChanged)
    Q_PROPERTY(QVariantList dates READ dates NOTIFY chartChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY chartChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY chartChanged)
    Q_PROPERTY(bool shortForm READ shortForm NOTIFY chartChanged)
    Q_PROPERTY(bool dotSeparator READ dotSeparator NOTIFY chartChanged)
    Q_PROPERTY(bool currencyAfter READ currencyAfter NOTIFY chartChanged)

public:
    enum class Stage { Loading, Offline, Content };
    Q_ENUM(Stage)

    explicit LineChartWidgetState(QObject* parent = nullptr);
    ~LineChartWidgetState() override;

    QString chartType() const { return chartType_; }
    int periodState() const { return periodState_; }
    Stage stage() const;
    QString periodText() const;
    QVariantList dates() const { return dates_; }
    QVariantList values() const { return values_; }
    QString currencySymbol() const;
    bool shortForm() const;
    bool dotSeparator() const;
    bool currencyAfter() const;

    // Reads sent so far, whether the newest has answered, and the days it asked for.
    int readCount() const { return read_; }
    bool idle() const { return answered_ == read_; }
    std::pair<QDateTime, QDateTime> latestReadBounds() const { return latestBounds_; }

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setChartType(const QString& type);
    Q_INVOKABLE void setPeriodState(int kind);
    // The chooser of the current kind; the page reads again once it closes.
    Q_INVOKABLE void openPeriodPicker();
    // Reads again (after the kind sheet closed).
    Q_INVOKABLE void rebuild();
    Q_INVOKABLE void close();

signals:
    void chartChanged();

private:
    QCoro::Task<void> read(int read);
    QCoro::Task<void> pickPeriod();
    // The first and last day the kind reads.
    std::pair<QDateTime, QDateTime> bounds() const;
    // The points of the entries held, converted as the totals add amounts now.
    void showPoints();

    QString chartType_ = QStringLiteral("Expense");
    int periodState_ = 3;
    bool started_ = false;
    bool offline_ = false;
    bool hasResult_ = false;
    int read_ = 0;
    int answered_ = 0;
    std::pair<QDateTime, QDateTime> latestBounds_;
    QList<TransactionListEntry> entries_;
    QVariantList dates_;
    QVariantList values_;
};
