/*
 * Limits a sheet's height: screen 800, keyboard 300, wanted 600 gives 450.
 */
#include "kivo/widgets/app_sheet.h"

#include <algorithm>

qreal AppSheet::maxHeight(qreal screenHeight, qreal keyboardHeight, qreal wanted) {
    return std::max(0.0, std::min(wanted, 0.9 * (screenHeight - keyboardHeight)));
}
