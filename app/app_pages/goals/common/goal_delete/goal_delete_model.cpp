/*
 * Runs a delete dialog's request from the button to the closed page. Subclasses decide whether
 * there is a target and how it is deleted; `deleting_` spans the request and blocks a second one.
 */
#include "app_pages/goals/common/goal_delete/goal_delete_model.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"

GoalDeleteModel::GoalDeleteModel(QString logTag, QObject* parent) : QObject(parent), logTag_(std::move(logTag)) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &GoalDeleteModel::rowChanged);
}

void GoalDeleteModel::setRow(const QVariantMap& row) {
    if (row == row_) return;
    row_ = row;
    emit rowChanged();
}

QCoro::QmlTask GoalDeleteModel::deleteTask() { return runDelete(); }

QCoro::Task<bool> GoalDeleteModel::runDelete() {
    // The flag is set before the first wait, so a second tap during the request returns false
    // here.
    if (!hasTarget() || deleting_) co_return false;
    QPointer<GoalDeleteModel> self(this);
    deleting_ = true;
    emit deletingChanged();
    bool done = true;
    try {
        co_await deleteTarget();
    } catch (const std::exception& e) {
        const QString lead = failedDeleteLead();
        if (lead.isEmpty()) reportFailedWrite(logTag_, QStringLiteral("delete"), e);
        else reportFailedWriteWithReason(logTag_, QStringLiteral("delete"), e, lead);
        done = false;
    }
    // The dialog may be destroyed during the request; the result is still returned, but no member
    // is touched.
    if (!self) co_return done;
    deleting_ = false;
    emit deletingChanged();
    if (!done) co_return false;
    // Emitted before the pop, so the dialog's view can react before the page below it goes.
    emit deleted();
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
    co_return true;
}
