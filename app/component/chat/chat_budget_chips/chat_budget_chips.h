#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/supabase/database/tables/budget_category_links_flat_view.h"
#include "backend/supabase/database/tables/input_view.h"

// The budget chips under logged transactions: which budget progress record belongs to
// each category of a wallet (the newest budget's that covers it).
class ChatBudgetChips : public QObject {
    Q_OBJECT

public:
    explicit ChatBudgetChips(QObject* parent = nullptr) : QObject(parent) {}

    // The user's budgets of the wallet read again with the transactions they count.
    QCoro::Task<void> refresh(qint64 wallet, QString user);
    std::optional<BudgetMultiCatInputStruct> recordOf(qint64 categoryId) const;
    // The record as the chip takes it (its serialised text); empty without one.
    QString recordText(qint64 categoryId) const;
    bool loaded() const { return loaded_; }
    const QList<InputViewRow>& inputRows() const { return inputRows_; }

signals:
    void changed();

private:
    QHash<qint64, BudgetMultiCatInputStruct> byCategory_;
    bool loaded_ = false;
    QList<InputViewRow> inputRows_;
};
