/*
 * Filters out unset route parameters; a set but empty text stays.
 */
#include "kivo/nav/serialization_util.h"

TextEntries withoutNulls(const ParamEntries& params) {
    TextEntries entries;
    for (const auto& [name, text] : params) {
        if (text) entries.append({name, *text});
    }
    return entries;
}
