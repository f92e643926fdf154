/*
 * Runs the save of a money form as one coroutine: checks, confirmation, write, then reset and
 * leave. Subclasses supply validate and write and may override the other steps, while runSave
 * fixes their order. A missing amount is reported either under the field by checkAmount or in a
 * snackbar by amountGivenOrAsked, depending on whether amountMessageKey is empty.
 */
#include "app_pages/goals/common/goal_form/money_goal_form.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/budget_form_strings.h"

MoneyGoalForm::MoneyGoalForm(QObject* parent)
    : QObject(parent), TypedAmountForm([this] { emit fieldsChanged(); }) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit fieldsChanged();
        if (errorsShown()) validate();
    });
}

void MoneyGoalForm::amountEdited(const QString& plainText) {
    setTypedAmount(plainText);
    // Typing can only remove the message, not raise it: entering 5 clears it, and going back to 0
    // leaves it cleared until the next checkAmount.
    if (!amountError_.isEmpty() && typedAmount() > 0) {
        amountError_.clear();
        emit errorsChanged();
    }
}

bool MoneyGoalForm::checkAmount() {
    // A form that asks in a snackbar passes here even with 0, since amountChecked is false by
    // default once it has a message key; amountGivenOrAsked stops it later. The caller emits
    // errorsChanged.
    amountError_ = !amountChecked() || typedAmount() > 0 ? QString() : amountNeededText();
    return amountError_.isEmpty();
}

QString MoneyGoalForm::amountNeededText() const { return BudgetFormStrings::amountGreaterThanZero(); }

bool MoneyGoalForm::amountGivenOrAsked() const {
    const QString key = amountMessageKey();
    if (key.isEmpty() || typedAmount() > 0) return true;
    showAppSnackBar(FFLocalizations::of().getText(key));
    return false;
}

QCoro::Task<bool> MoneyGoalForm::confirmWrite() { co_return true; }

QCoro::Task<void> MoneyGoalForm::afterWrite() {
    close();
    co_return;
}

QCoro::QmlTask MoneyGoalForm::saveTask() { return runSave(); }

QCoro::Task<bool> MoneyGoalForm::runSave() {
    // The order matters: amountGivenOrAsked comes last so its snackbar appears only once validate
    // has passed.
    if (saving_ || !canSave() || !validate() || !amountGivenOrAsked()) co_return false;
    QPointer<MoneyGoalForm> self(this);
    if (!co_await confirmWrite() || !self) co_return false;
    saving_ = true;
    emit savingChanged();
    bool written = false;
    try {
        written = co_await write();
    } catch (const std::exception& e) {
        const QString lead = failedSaveLead();
        if (lead.isEmpty()) reportFailedWrite(logTag(), QStringLiteral("save"), e);
        else reportFailedWriteWithReason(logTag(), QStringLiteral("save"), e, lead);
    }
    // The form may have been destroyed while the write ran, so no member is touched from here
    // without this check; the write's result is still returned.
    if (!self) co_return written;
    if (written) {
        setTypedAmount(QStringLiteral("0"));
        co_await afterWrite();
        if (!self) co_return true;
    }
    // Cleared only after afterWrite has finished, so the form still reads as saving while it
    // leaves the page.
    saving_ = false;
    emit savingChanged();
    co_return written;
}

void MoneyGoalForm::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
