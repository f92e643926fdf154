#pragma once

#include "app_pages/recurring/recurring_form/recurring_form_model.h"

// The form of the page that adds a recurring definition.
class AddRecurringTransactionModel final : public RecurringFormModel {};
