#pragma once

#include <ostream>

#include "backend/schema/util/field_conversions.h"

// Lets test failures show a record by its log text instead of its bytes.
template <SchemaRecord R>
void PrintTo(const R& record, std::ostream* out) {
    *out << record.toString().toStdString();
}
