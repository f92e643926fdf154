#pragma once

#include <QString>
#include <exception>
#include <optional>

// What the bank sheets tell the user about a failed link: the backend's own text for a
// refusal it explains, a fixed text for the refusals the app knows, and a general text
// for anything else.
QString bankConnectErrorText(std::exception_ptr error);
// The account is held by another wallet, named when the backend gave a name.
QString linkedElsewhereText(const std::optional<QString>& walletName);
