#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Titles and subtitles of the three-slide introduction, in the ten languages: index 0
// and 2 have their own, every other index gives the middle slide's.
QString introductionTemplate2Title(int index, const FFLocalizations& l);
QString introductionTemplate2Subtitle(int index, const FFLocalizations& l);
