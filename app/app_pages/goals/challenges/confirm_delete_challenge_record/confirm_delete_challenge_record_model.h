#pragma once

#include <QtQml/qqmlregistration.h>
#include <array>

#include "app_pages/goals/common/goal_delete/goal_record_delete_model.h"

// Asks before a challenge record is deleted with its wallet leg: "Are you sure?", and
// that the record and the transfer linked to it go (GoalRecordDeleteModel has the rest).
class ConfirmDeleteChallengeRecordModel : public GoalRecordDeleteModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ConfirmDeleteChallengeRecordModel(QObject* parent = nullptr);

protected:
    const std::array<const char*, 4>& textKeys() const override;
};
