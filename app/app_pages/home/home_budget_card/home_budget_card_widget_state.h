#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"

// The home page's budget card: the last budget sync's figures for the selected
// wallets, the most spent first, three of them with a link to the whole list. It
// runs no query; it follows the app state and each finished sync.
class HomeBudgetCardWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString linkText READ linkText NOTIFY changed)
    // [{title, remainingText, remainingIsError, status ("primary", "error", "warning" or
    //   "success"), progress (0...1), spentText, daysText, icons (at most two URLs),
    //   badge ("" or "+2")}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr int kShownRows = 3;

    explicit HomeBudgetCardWidgetState(QObject* parent = nullptr);

    bool shown() const { return !budgets_.isEmpty(); }
    QString title() const;
    QString linkText() const;
    QVariantList rows() const;
    const QList<BudgetMultiCatInputStruct>& budgets() const { return budgets_; }

    // Filters and orders again (the page redrew after a change of the selection).
    Q_INVOKABLE void refresh() { rebuild(); }
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void tapSeeAll();

signals:
    void changed();

private:
    void rebuild();
    QVariantMap rowOf(const BudgetMultiCatInputStruct& budget) const;

    QList<BudgetMultiCatInputStruct> budgets_;  // filtered and ordered
};
