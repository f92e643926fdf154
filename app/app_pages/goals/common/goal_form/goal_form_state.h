#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/goals/common/goal_form/money_goal_form.h"
#include "app_pages/goals/common/goal_kind.h"

// Whether a goal's form creates a goal or edits a stored one.
enum class GoalFormPurpose { Create, Edit };

// What the create and edit forms of a money goal (a savings goal, a debt, a loan, a
// challenge) add to a money goal's form: the title, the currency (the app state's
// chosen one), the target date with the date picker's rules, the checks before a
// save, the columns it writes, and an edit page's stored goal. Each form adds its own
// fields, texts, rules and write.
class GoalFormState : public MoneyGoalForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the money goal forms")
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY fieldsChanged)
    Q_PROPERTY(QString targetDateText READ targetDateText NOTIFY fieldsChanged)
    Q_PROPERTY(QDateTime pickerInitialDate READ pickerInitialDate NOTIFY fieldsChanged)

public:
    GoalFormState(GoalKindId kind, GoalFormPurpose purpose, QObject* parent);

    QString titleText() const { return titleText_; }
    // Checked as the user edits it.
    void setTitleText(const QString& text);
    QString titleError() const { return titleError_; }
    QString currencyCode() const;
    QString currencySymbol() const;
    QString targetDateText() const;
    // The day the date picker opens on: the picked day, else today; an edit page's
    // over its stored day (see pickerDayOverStored).
    virtual QDateTime pickerInitialDate() const;
    std::optional<QDateTime> selectedTargetDate() const { return selectedDate_; }
    // The picked day, else the form's fallback.
    std::optional<QDateTime> targetDate() const { return selectedDate_ ? selectedDate_ : fallbackTargetDate(); }

    // The columns a save writes: title, target amount, target date and currency.
    virtual QJsonObject goalColumns() const;

    // The date picker closed: a day (month 1 to 12), or year 0 when cancelled.
    Q_INVOKABLE void datePickerClosedOn(int year, int month, int day);
    // After the first frame: a create page's amount "0"; an edit page's stored goal
    // (see startFromStoredGoal).
    Q_INVOKABLE virtual void start();

signals:
    void storedGoalChanged();

protected:
    // The catalogue key of the form's "Title must not be empty!".
    virtual QString titleRequiredKey() const = 0;
    // The title's message: the required text for an empty one (blanks count as a title).
    virtual QString titleMessage(const QString& text) const;
    bool errorsShown() const override;
    // A missing amount is asked for in the kind's words, where the kind asks for it.
    QString amountNeededText() const override;
    QString amountMessageKey() const override;
    // Whether the form's own checks show a message (the language then checks again).
    virtual bool moreErrorsShown() const { return false; }
    // The target date's text while there is none.
    virtual QString noTargetDateText() const { return QStringLiteral("date"); }
    // The form's own checks after title and amount; they show their own messages.
    virtual bool validateMore() { return true; }
    bool editing() const { return purpose_ == GoalFormPurpose::Edit; }
    // The target date shown and written while none was picked: today, an edit page's
    // stored one.
    virtual std::optional<QDateTime> fallbackTargetDate() const;
    // A cancel of the picker sets the selected date to this: the fallback.
    virtual std::optional<QDateTime> dateAfterCancel() const { return fallbackTargetDate(); }
    void setSelectedTargetDate(std::optional<QDateTime> date);
    // A stored title into the field, without checking it.
    void setTitleTextQuietly(const QString& text);
    // The edit pages: the stored title and amount into the fields, and on opening the
    // stored currency into the app state and the stored amount as typed.
    void showStoredGoal(const std::optional<QString>& title, std::optional<double> amount);
    void startFromStored(const std::optional<QString>& code, const std::optional<QString>& symbol,
                         std::optional<double> amount);
    // An edit page's stored goal (a row with the goal's title, achieve_amount,
    // achieve_date and currency columns): kept, and its title and amount shown.
    void keepStoredGoal(const QVariantMap& row);
    QVariantMap storedGoalMap() const { return storedGoal_.toVariantMap(); }
    const QJsonObject& storedGoal() const { return storedGoal_; }
    std::optional<QDateTime> storedTargetDate() const;
    // On opening an edit page: the stored currency into the app state, the stored
    // amount as typed and the stored target date as picked.
    void startFromStoredGoal();
    // Where an edit page's picker opens: the picked day, else the stored one, but
    // today (the first day offered) for a target already past.
    QDateTime pickerDayOverStored(const std::optional<QDateTime>& stored) const;
    bool validate() override;

private:
    const GoalKind& kind_;
    GoalFormPurpose purpose_;
    QJsonObject storedGoal_;
    QString titleText_;
    QString titleError_;
    std::optional<QDateTime> selectedDate_;
    std::optional<QDateTime> pickedDate_;
};
