#pragma once

#include <QJsonObject>

// The stand-in for "budget-with-ai": splits the income the user gave by rule of thumb
// over the categories they listed, keeps a share for savings, and answers in the
// proposal form the budget pages read (message, budget_category, savings).
namespace BudgetProposal {

QJsonObject reply(const QJsonObject& request);

}  // namespace BudgetProposal
