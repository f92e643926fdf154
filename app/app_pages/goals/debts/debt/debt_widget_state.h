#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/debt_with_total.h"
#include "component/common/list_selection/list_selection.h"
#include "component/common/page_return/page_return_watch.h"
#include "services/connectivity/connectivity_mixin.h"

// The debt list: the user's debts newest first, one card each. Cleared debts
// (isDebtCleared) can be hidden, a choice stored at once; cards can be selected by
// long press and deleted together with their repayments and wallet legs. The list
// reads again when it opens, when a page it opened closes, on a pull and after a delete.
class DebtWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage NOTIFY loadingChanged)
    Q_PROPERTY(bool online READ online NOTIFY loadingChanged)
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY loadingChanged)
    Q_PROPERTY(bool hideCompleted READ hideCompleted WRITE setHideCompleted NOTIFY listChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)

public:
    // What the list area shows: the loading view, the offline message (no debts could
    // be read), or the cards (or the empty view).
    enum class Stage { Loading, Offline, Content };
    Q_ENUM(Stage)

    explicit DebtWidgetState(QObject* parent = nullptr);
    ~DebtWidgetState() override;

    Stage stage() const;
    bool online() const { return hasNetworkConnection(); }
    bool loadedOnce() const { return debts_.has_value(); }
    bool hideCompleted() const;
    void setHideCompleted(bool hide);
    QVariantList cards() const { return cards_; }
    bool selectionMode() const { return selection_.active(); }
    QString selectionText() const { return selection_.countText(); }
    QList<qint64> selectedIds() const { return selection_.ids(); }

    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapCard(qint64 debtId);
    Q_INVOKABLE void editCard(qint64 debtId);
    Q_INVOKABLE void _onLongPress(qint64 debtId);
    Q_INVOKABLE void _toggleSelectionMode();
    Q_INVOKABLE void _showDeleteDebtsDialog();
    Q_INVOKABLE void addDebt();
    Q_INVOKABLE void goBack();

    void _toggleSelection(qint64 debtId);
    // The latest load has finished (tests wait for it).
    QCoro::Task<void> _loadDebts();
    // The bulk delete: asks, then deletes the selected debts; false when cancelled or failed.
    QCoro::Task<bool> deleteSelectedDebts();

signals:
    void loadingChanged();
    void listChanged();
    void selectionChanged();

private:
    void rebuildCards();
    const DebtWithTotalRow* debtById(qint64 id) const;
    void push(const QString& route, const QList<std::pair<QString, QString>>& query,
              std::optional<TransitionInfo::Type> transition);

    bool shown_ = false;
    bool failed_ = false;
    int latestLoad_ = 0;
    std::optional<QList<DebtWithTotalRow>> debts_;
    ListSelection selection_;
    PageReturnWatch returnWatch_;
    QVariantList cards_;
};
