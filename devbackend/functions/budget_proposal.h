#pragma once

#include <QByteArray>
#include <QJsonObject>

// The stand-in for "budget-with-ai": reads the categories the app sent as
// "Title(id:N)", sorts each into needs or wants by its title, and splits the income,
// brought to the budget's interval, by 50/30/20 into needs, wants and two savings
// proposals, in the proposal form the budget pages read (message, budget_category,
// savings). A body that is not a JSON object is refused with a 400.
namespace BudgetProposal {

QJsonObject reply(const QByteArray& body);

}  // namespace BudgetProposal
