/*
 * Drives the goal editor from its first read to its save. showFinancialGoalEditor starts load and
 * opens the view at once, so the view can show `loading` until the fields exist. confirm then
 * writes both texts and finishes the dialog request that is the editor's parent.
 */
#include "component/financial_goal/financial_goal_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/onboarding/onboarding_profile_write/onboarding_profile_write.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

using namespace Qt::StringLiterals;

namespace {

const QUrl kView(u"qrc:/qt/qml/Dovra/component/financial_goal/FinancialGoalWidget.qml"_s);

}  // namespace

FinancialGoalWidgetState::FinancialGoalWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<FinancialGoalModel>()) {
    model_->init({});
}

FinancialGoalWidgetState::~FinancialGoalWidgetState() { model_->dispose(); }

QCoro::Task<void> FinancialGoalWidgetState::load() {
    std::optional<ProfileRow> profile;
    QPointer<FinancialGoalWidgetState> self(this);
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrentAllColumns(signedInUserId());
    } catch (const std::exception& e) {
        logLine(u"[goal]"_s, u"profile not read: "_s + QString::fromUtf8(e.what()));
    }
    // The editor may have closed during the read, or another load may have filled the fields
    // first.
    if (!self || model_->filled()) co_return;
    // A failed read or a missing row gives empty fields, which also ends `loading`.
    model_->fill(profile ? profile->financialGoal().value_or(QString()) : QString(),
                 profile ? profile->reduceSpending().value_or(QString()) : QString());
    emit loadedChanged();
}

QCoro::QmlTask FinancialGoalWidgetState::confirmTask() { return confirm(); }

QCoro::Task<bool> FinancialGoalWidgetState::confirm() {
    // validate is false until the fields exist, so goal() and spending() are not null below.
    if (confirming_ || !model_->validate()) co_return false;
    QJsonObject values;
    values.insert(u"financial_goal"_s, goal()->text());
    values.insert(u"reduce_spending"_s, spending()->text());
    confirming_ = true;
    QPointer<FinancialGoalWidgetState> self(this);
    const bool written = co_await writeProfileAnswers(values);
    if (!self) co_return written;
    confirming_ = false;
    // The dialog is finished only after a successful write; without a request as parent nothing
    // closes. After a failed write, the cleared flag allows another try.
    auto* request = qobject_cast<ViewDialogRequest*>(parent());
    if (written && request) request->finish(true);
    co_return written;
}

QCoro::Task<void> showFinancialGoalEditor() {
    auto* editor = new FinancialGoalWidgetState;
    startTask(editor->load(), u"[goal]"_s);
    co_await AppPresenter::instance().openView(kView, editor);
}
