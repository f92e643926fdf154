#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// A text's ten translations, in the order en, es, fr, hi, id, ja, ko, vi, zh_Hans,
// zh_Hant, picked for the language of `l`: a short form of getVariableText for files
// that hold many texts.
inline QString inTenLanguages(const FFLocalizations& l, const char16_t* en, const char16_t* es, const char16_t* fr,
                              const char16_t* hi, const char16_t* id, const char16_t* ja, const char16_t* ko,
                              const char16_t* vi, const char16_t* zhHans, const char16_t* zhHant) {
    return l.getVariableText(VariableTexts{.enText = QString::fromUtf16(en),
                                           .esText = QString::fromUtf16(es),
                                           .frText = QString::fromUtf16(fr),
                                           .hiText = QString::fromUtf16(hi),
                                           .idText = QString::fromUtf16(id),
                                           .jaText = QString::fromUtf16(ja),
                                           .koText = QString::fromUtf16(ko),
                                           .viText = QString::fromUtf16(vi),
                                           .zhHansText = QString::fromUtf16(zhHans),
                                           .zhHantText = QString::fromUtf16(zhHant)});
}
