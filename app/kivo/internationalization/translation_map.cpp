/*
 * Merges one table into another in place; QHash::insert overwrites, so later entries win.
 */
#include "kivo/internationalization/translation_map.h"

TranslationMap& mergeTranslationMaps(TranslationMap& accumulated, const TranslationMap& next) {
    for (auto it = next.cbegin(); it != next.cend(); ++it) accumulated.insert(it.key(), it.value());
    return accumulated;
}
