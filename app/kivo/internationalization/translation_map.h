#pragma once

#include <QHash>
#include <QString>

// The texts of one key: language code -> text. Qt containers share their data on copy,
// so handing a LanguageMap from one table to another never duplicates its texts.
using LanguageMap = QHash<QString, QString>;

// Text key -> the texts of that key, for one screen or for the whole catalogue.
using TranslationMap = QHash<QString, LanguageMap>;

// Puts every entry of `next` into `accumulated`, a later entry replacing an earlier one
// of the same key whole (languages are never combined), and returns `accumulated`.
TranslationMap& mergeTranslationMaps(TranslationMap& accumulated, const TranslationMap& next);
