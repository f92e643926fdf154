#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/goals/common/goal_form/goal_form_state.h"

// What the create and edit loan pages add to a money goal's form: the direction ("lent"
// or "borrowed"), the counterparty (required), the amount asked for in a message rather
// than under the field, an optional due date in place of the target date (cleared with
// its own control; a dismissed picker changes nothing), "Failed to save:" with a short
// reason, and the loan columns a save writes. Each page adds its opening, its title
// rule and its write.
class LoanFormState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the loan pages' states")
    // The two fields the page writes first, then what it reads: the direction as a flag,
    // the counterparty's check and the due date.
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY fieldsChanged)
    Q_PROPERTY(QString counterpartyText READ counterpartyText WRITE setCounterpartyText NOTIFY fieldsChanged)
    Q_PROPERTY(bool lent READ lent NOTIFY fieldsChanged)
    Q_PROPERTY(QString counterpartyError READ counterpartyError NOTIFY errorsChanged)
    Q_PROPERTY(QString dueDateText READ targetDateText NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY fieldsChanged)

public:
    explicit LoanFormState(QObject* parent) : GoalFormState(GoalKindId::Loan, GoalFormPurpose::Create, parent) {}

    QString direction() const { return direction_; }
    virtual void setDirection(const QString& direction);
    bool lent() const { return direction_ == u"lent"; }
    QString counterpartyText() const { return counterpartyText_; }
    void setCounterpartyText(const QString& text);
    QString counterpartyError() const { return counterpartyError_; }
    bool hasDueDate() const { return selectedTargetDate().has_value(); }
    QDateTime pickerInitialDate() const override;

    // The loan's own columns of a save: title, counterparty, direction, principal,
    // currency and due date (null without one).
    QJsonObject goalColumns() const override;

    Q_INVOKABLE void clearDueDate();

protected:
    // Whether an empty title is refused (create) or stored as empty (edit).
    virtual bool titleRequired() const = 0;
    QString titleMessage(const QString& text) const override;
    QString titleRequiredKey() const override { return QStringLiteral("loan_form.title_empty"); }
    QString logTag() const override { return QStringLiteral("[LoanForm]"); }
    QString failedSaveLead() const override;
    bool validateMore() override;
    bool moreErrorsShown() const override { return !counterpartyError_.isEmpty(); }
    QString noTargetDateText() const override;
    std::optional<QDateTime> fallbackTargetDate() const override { return std::nullopt; }
    std::optional<QDateTime> dateAfterCancel() const override { return selectedTargetDate(); }
    void setTextsQuietly(const QString& title, const QString& counterparty);

private:
    QString counterpartyMessage(const QString& text) const;

    QString direction_ = QStringLiteral("lent");
    QString counterpartyText_;
    QString counterpartyError_;
};
