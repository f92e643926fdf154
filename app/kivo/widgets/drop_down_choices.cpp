/*
 * Pairs options with display texts and finds the current value by walking the list from the front.
 */
#include "kivo/widgets/drop_down_choices.h"

QStringList DropDownChoices::labels(const QVariantList& options, const QStringList& optionLabels) {
    QStringList result;
    for (qsizetype i = 0; i < options.size(); ++i)
        result << (i < optionLabels.size() ? optionLabels[i] : options[i].toString());
    return result;
}

int DropDownChoices::indexOf(const QVariantList& options, const QVariant& value) {
    // Otherwise an unset value could match an equally unset option.
    if (!value.isValid() || value.isNull()) return -1;
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i] == value) return int(i);
    return -1;
}
