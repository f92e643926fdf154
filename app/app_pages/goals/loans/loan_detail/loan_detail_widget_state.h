#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "component/common/page_return/page_return_watch.h"

// The page of one loan: its name, direction chip, ring and three figures, its date
// pills and its repayments by day. Every load reads the loan again with its
// repayments (the route's row stands in when the loan is gone); the pages it opens
// come back to a fresh load, and "Add record" is given the loan as last read.
class LoanDetailWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap loan READ loan WRITE setLoan NOTIFY loanChanged)
    Q_PROPERTY(bool found READ found NOTIFY loanChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY loadChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY loadChanged)
    Q_PROPERTY(QString retryText READ retryText NOTIFY loadChanged)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY loadChanged)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY loadChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY loadChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY loadChanged)

public:
    enum class Stage { Loading, Failed, Content };
    Q_ENUM(Stage)

    explicit LoanDetailWidgetState(QObject* parent = nullptr);

    QVariantMap loan() const { return shown_.data().toVariantMap(); }
    void setLoan(const QVariantMap& row);
    bool found() const { return route_.id().has_value(); }
    Stage stage() const;
    // In the current language, also after a change of language.
    QString errorText() const;
    QString retryText() const;
    QVariantMap figures() const;
    QVariantList pills() const;
    QString countText() const;
    QVariantList rows() const;

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void addRecord();
    Q_INVOKABLE void openPayment(int index);
    Q_INVOKABLE void editLoan();
    Q_INVOKABLE void close();
    // Finished once the newest load is shown (or failed).
    QCoro::Task<void> _loadData();

signals:
    void loanChanged();
    void loadChanged();

private:
    void push(const QString& route, const QList<std::pair<QString, QString>>& query);

    LoanWithTotalRow route_{QJsonObject()};
    LoanWithTotalRow shown_{QJsonObject()};
    std::optional<QList<InputRow>> payments_;
    bool failed_ = false;
    std::exception_ptr loadFailure_;
    int load_ = 0;
    bool started_ = false;
    PageReturnWatch returnWatch_;
};
