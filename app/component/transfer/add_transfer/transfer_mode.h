#pragma once

#include <QString>
#include <QStringList>

// The five modes of the move-money sheet. Stored and passed as their names
// ("Transfer", "Savings", "Debt", "LendBorrow", "Challenge").
enum class TransferMode { transfer, savings, debt, lendBorrow, challenge };

// The name's mode; any name not listed is the debt mode, as the save treats it.
TransferMode transferModeFromName(const QString& name);
QString transferModeName(TransferMode mode);
// The names in the order of the mode tiles.
const QStringList& transferModeNames();
