#include "app_pages/goals/common/confirm_delete_savings_debt_record/confirm_delete_savings_debt_record_model.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteSavingsDebtRecordModel::ConfirmDeleteSavingsDebtRecordModel(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ConfirmDeleteSavingsDebtRecordModel::recordChanged);
}

void ConfirmDeleteSavingsDebtRecordModel::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit recordChanged();
}

void ConfirmDeleteSavingsDebtRecordModel::setRecord(const QVariantMap& row) {
    if (row == record_) return;
    record_ = row;
    emit recordChanged();
}

// The catalogue keys of the dialog's texts: title, message, cancel, confirm.
const std::array<const char*, 4>& ConfirmDeleteSavingsDebtRecordModel::keys() const {
    static const std::array<const char*, 4> savings{"5ps0ilrf", "7ee5x500", "yg30yhwg", "msj2yj8z"};
    static const std::array<const char*, 4> debt{"5ps0ilrf", "7y8bipp0", "yg30yhwg", "msj2yj8z"};
    static const std::array<const char*, 4> challenge{"v081achf", "k4fzm3db", "jdsjxqlg", "lgv1iikc"};
    return kind_ == Kind::Savings ? savings : kind_ == Kind::Debt ? debt : challenge;
}

QString ConfirmDeleteSavingsDebtRecordModel::text(int part) const {
    return FFLocalizations::of().getText(QLatin1String(keys()[size_t(part)]));
}

QString ConfirmDeleteSavingsDebtRecordModel::title() const { return text(0); }
QString ConfirmDeleteSavingsDebtRecordModel::message() const { return text(1); }
QString ConfirmDeleteSavingsDebtRecordModel::cancelText() const { return text(2); }
QString ConfirmDeleteSavingsDebtRecordModel::confirmText() const { return text(3); }

QCoro::QmlTask ConfirmDeleteSavingsDebtRecordModel::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteSavingsDebtRecordModel::runDelete() {
    const qint64 id = record_.value(QStringLiteral("id")).toLongLong();
    if (id == 0 || deleting_) co_return false;
    QPointer<ConfirmDeleteSavingsDebtRecordModel> self(this);
    deleting_ = true;
    emit deletingChanged();
    QList<qint64> ids{id};
    const qint64 leg = record_.value(QStringLiteral("linking_transfer_id")).toLongLong();
    if (leg != 0) ids.append(leg);
    bool done = true;
    try {
        co_await RepositoryRegistry::instance().input().deleteConfirmedByServerIds(ids);
    } catch (const std::exception& e) {
        reportFailedWrite(QStringLiteral("[ConfirmDeleteSavingsDebtRecord]"), QStringLiteral("delete"), e);
        done = false;
    }
    if (!self) co_return done;
    deleting_ = false;
    emit deletingChanged();
    if (!done) co_return false;
    emit deleted();
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
    co_return true;
}
