/*
 * Maps modes to their names and back, so a mode survives a round trip through its stored name. The
 * same spellings stand in both functions and in the list, so a renamed mode must change in all
 * three.
 */
#include "component/transfer/add_transfer/transfer_mode.h"

TransferMode transferModeFromName(const QString& name) {
    if (name == u"Transfer") return TransferMode::transfer;
    if (name == u"Savings") return TransferMode::savings;
    if (name == u"Challenge") return TransferMode::challenge;
    if (name == u"LendBorrow") return TransferMode::lendBorrow;
    return TransferMode::debt;
}

QString transferModeName(TransferMode mode) {
    switch (mode) {
    case TransferMode::transfer: return QStringLiteral("Transfer");
    case TransferMode::savings: return QStringLiteral("Savings");
    case TransferMode::challenge: return QStringLiteral("Challenge");
    case TransferMode::lendBorrow: return QStringLiteral("LendBorrow");
    // Debt leaves the switch for the return below, which also answers for a value outside the
    // enum.
    case TransferMode::debt: break;
    }
    return QStringLiteral("Debt");
}

// Built on the first call and shared by reference afterwards.
const QStringList& transferModeNames() {
    static const QStringList names{QStringLiteral("Transfer"), QStringLiteral("Savings"), QStringLiteral("Debt"),
                                   QStringLiteral("LendBorrow"), QStringLiteral("Challenge")};
    return names;
}
