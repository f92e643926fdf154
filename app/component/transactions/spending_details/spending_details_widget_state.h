#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include "component/transactions/spending_details/spending_details_model.h"

// Which colour an amount takes: the transfer is red below 0, green above, plain at 0.
// The view reads them as AmountTones.Plain, ...
namespace AmountTones {
Q_NAMESPACE
QML_ELEMENT

enum class AmountTone { Plain = 0, Negative = 1, Positive = 2 };
Q_ENUM_NS(AmountTone)

inline AmountTone toneOf(double amount) {
    return amount < 0 ? AmountTone::Negative : amount > 0 ? AmountTone::Positive : AmountTone::Plain;
}

}  // namespace AmountTones

using AmountTones::AmountTone;

// The spending details card: a period's expense, income and transfer (and, for all
// time, the initial balance) with their total, in the user's amount format and the
// totals symbol (the given currency's symbol unless combined totals apply). It only
// presents what its caller hands in.
class SpendingDetailsWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double expense MEMBER expense_ NOTIFY inputChanged)
    Q_PROPERTY(double income MEMBER income_ NOTIFY inputChanged)
    Q_PROPERTY(double transfer MEMBER transfer_ NOTIFY inputChanged)
    Q_PROPERTY(bool showInitialBalance MEMBER showInitialBalance_ NOTIFY inputChanged)
    Q_PROPERTY(double initialBalance MEMBER initialBalance_ NOTIFY inputChanged)
    // The symbol of the currency handed in; "$" when it has none.
    Q_PROPERTY(QString currencySymbol MEMBER currencySymbol_ NOTIFY inputChanged)
    // What the card shows.
    Q_PROPERTY(double total READ total NOTIFY textsChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY textsChanged)
    Q_PROPERTY(QString initialBalanceText READ initialBalanceText NOTIFY textsChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY textsChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY textsChanged)
    Q_PROPERTY(QString transferText READ transferText NOTIFY textsChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY textsChanged)
    Q_PROPERTY(int transferTone READ transferToneValue NOTIFY textsChanged)

public:
    explicit SpendingDetailsWidgetState(QObject* parent = nullptr);

    // (the initial balance when shown) + income + transfer − expense
    double total() const;
    QString symbol() const;
    QString initialBalanceText() const { return text(initialBalance_); }
    QString expenseText() const { return text(expense_); }
    QString incomeText() const { return text(income_); }
    QString transferText() const { return text(transfer_); }
    QString totalText() const { return text(total()); }
    AmountTone transferTone() const { return AmountTones::toneOf(transfer_); }
    int transferToneValue() const { return int(transferTone()); }

    // Takes the figures a page hands over ("expense", "income", "transfer",
    // "showInitialBalance", "initialBalance", "currencySymbol").
    Q_INVOKABLE void setFigures(const QVariantMap& figures);

signals:
    void inputChanged();
    void textsChanged();

private:
    QString text(double value) const;

    double expense_ = 0;
    double income_ = 0;
    double transfer_ = 0;
    bool showInitialBalance_ = false;
    double initialBalance_ = 0;
    QString currencySymbol_;
    PageModel<SpendingDetailsModel> _model;
};
