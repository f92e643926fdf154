/*
 * Puts the number first, then a space and the localized word.
 */
#include "component/common/list_selection/list_selection.h"

#include "l10n/list_selection_strings.h"

QString selectionCountText(qsizetype count) { return QString::number(count) + u' ' + ListSelectionStrings::selected(); }
