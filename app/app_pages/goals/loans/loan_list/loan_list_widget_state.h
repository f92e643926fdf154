#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/wallet_with_members.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

// The lend/borrow list: the user's loans, newest first, one card each with its
// repayment progress, filtered by direction ("all", "lent", "borrowed") and, when
// asked, without the completed ones. Cards are selected by long press and deleted
// together with their repayments and movements. The wallets are read beside the
// loans, only to hand them to the create page. No analytics event.
class LoanListWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY loadingChanged)
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY loadingChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY listChanged)
    Q_PROPERTY(bool hideCompleted READ hideCompleted WRITE setHideCompleted NOTIFY listChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)

public:
    // What the page shows: the loading view, the full-page offline message (no
    // loans could be read, or none yet without a connection), or the list.
    enum class Stage { Loading, Offline, Content };
    Q_ENUM(Stage)

    explicit LoanListWidgetState(QObject* parent = nullptr);
    ~LoanListWidgetState() override;

    Stage stage() const;
    bool online() const { return hasNetworkConnection(); }
    bool loadedOnce() const { return loans_.has_value(); }
    QString filter() const { return filter_; }
    void setFilter(const QString& filter);
    bool hideCompleted() const { return hideCompleted_; }
    void setHideCompleted(bool hide);
    QVariantList cards() const { return cards_; }
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const { return selection_.countText(); }
    QList<qint64> selectedIds() const { return selection_.ids(); }

    Q_INVOKABLE void pageShown();
    // Reads the loans again (pull to refresh, a page closed, a delete done).
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapCard(qint64 loanId);
    Q_INVOKABLE void editCard(qint64 loanId);
    Q_INVOKABLE void _onLongPress(qint64 loanId);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteLoansDialog();
    Q_INVOKABLE void addLoan();
    Q_INVOKABLE void goBack();

    void _toggleSelection(qint64 loanId);
    // The latest load has finished (tests wait for it).
    QCoro::Task<void> _loadLoans();
    QCoro::Task<void> _loadWallets();
    // The bulk delete: asks, then deletes the selected loans; false when cancelled or failed.
    QCoro::Task<bool> deleteSelectedLoans();

signals:
    void loadingChanged();
    void listChanged();
    void selectionChanged();

private:
    void rebuildCards();
    const LoanWithTotalRow* loanById(qint64 id) const;
    void push(const QString& route, const QList<std::pair<QString, QString>>& query, const QVariantMap& extra);

    bool shown_ = false;
    bool loansFailed_ = false;
    int latestLoad_ = 0;
    QString filter_ = QStringLiteral("all");
    bool hideCompleted_ = false;
    std::optional<QList<LoanWithTotalRow>> loans_;
    std::optional<QList<WalletWithMembersRow>> wallets_;
    ListSelection selection_;
    PageReturnWatch returnWatch_;
    QVariantList cards_;
};
