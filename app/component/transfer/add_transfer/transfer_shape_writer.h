#pragma once

#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "component/transfer/add_transfer/transfer_legs.h"

class InputRepository;

// The rows of a shape as the backend stored them, with their ids.
struct WrittenTransferShape {
    InputRow first{QJsonObject()};
    std::optional<InputRow> second;
};

// Writes a shape whole or not at all: the first row, its partner pointing to it, then
// the first row's link to the partner. When a later write fails, the rows already
// written are deleted again and the failure is rethrown.
QCoro::Task<WrittenTransferShape> writeTransferShape(InputRepository& inputs, TransferShape shape);
