#pragma once

#include "app_pages/recurring/recurring_form/recurring_form_model.h"

// The form of the page that edits a recurring definition: the same fields as adding one.
class EditRecurringTransactionModel final : public RecurringFormModel {};
