#pragma once

#include "kivo/presenter/app_presenter.h"

// The options of a destructive confirmation with the given message.
inline ConfirmDialogOptions destructiveWith(const QString& message) {
    ConfirmDialogOptions options;
    options.message = message;
    options.destructive = true;
    return options;
}
