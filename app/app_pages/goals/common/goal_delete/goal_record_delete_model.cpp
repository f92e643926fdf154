/*
 * Looks up a record dialog's four texts by position and deletes the record together with its
 * linked transfer.
 */
#include "app_pages/goals/common/goal_delete/goal_record_delete_model.h"

#include "kivo/internationalization/ff_localizations.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

QString GoalRecordDeleteModel::text(int part) const {
    return FFLocalizations::of().getText(QLatin1String(textKeys()[size_t(part)]));
}

bool GoalRecordDeleteModel::hasTarget() const { return row().value(QStringLiteral("id")).toLongLong() != 0; }

QCoro::Task<void> GoalRecordDeleteModel::deleteTarget() {
    QList<qint64> ids{row().value(QStringLiteral("id")).toLongLong()};
    const qint64 leg = row().value(QStringLiteral("linking_transfer_id")).toLongLong();
    // A missing link reads as 0 and is left out: record 12 with leg 40 sends {12, 40}, without a
    // leg {12}.
    if (leg != 0) ids.append(leg);
    co_await RepositoryRegistry::instance().input().deleteConfirmedByServerIds(ids);
}
