#include "app_pages/goals/common/confirm_delete_savings_debt_record/confirm_delete_savings_debt_record_model.h"

#include "kivo/internationalization/ff_localizations.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteSavingsDebtRecordModel::ConfirmDeleteSavingsDebtRecordModel(QObject* parent)
    : GoalDeleteModel(QStringLiteral("[ConfirmDeleteSavingsDebtRecord]"), parent) {}

void ConfirmDeleteSavingsDebtRecordModel::setKind(Kind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    emit rowChanged();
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

bool ConfirmDeleteSavingsDebtRecordModel::hasTarget() const {
    return row().value(QStringLiteral("id")).toLongLong() != 0;
}

QCoro::Task<void> ConfirmDeleteSavingsDebtRecordModel::deleteTarget() {
    QList<qint64> ids{row().value(QStringLiteral("id")).toLongLong()};
    const qint64 leg = row().value(QStringLiteral("linking_transfer_id")).toLongLong();
    if (leg != 0) ids.append(leg);
    co_await RepositoryRegistry::instance().input().deleteConfirmedByServerIds(ids);
}
