#pragma once

#include <QString>
#include <optional>

#include "kivo/model/kivo_model.h"

// The new wallet's choices on the first creation page, as they stand when the page opens.
class CreateWallet1Model final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}

    // "cash" or "credit".
    QString walletType = QStringLiteral("cash");
    // A cash wallet's opening balance; for a credit card, the outstanding balance negated.
    double initialBalance = 0;
    std::optional<double> creditLimit;
    // 1 to 30 a day of the month, 31 the month's last day.
    std::optional<int> dueDate;
    bool inviteOthers = false;
};
