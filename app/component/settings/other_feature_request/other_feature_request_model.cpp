/*
 * Checks the suggestion text; an empty return means it passed, which is what validate() tests for.
 */
#include "component/settings/other_feature_request/other_feature_request_model.h"

#include "kivo/internationalization/ff_localizations.h"

QString OtherFeatureRequestModel::_textControllerValidator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("s4salwt8"));  // Field is required
    return {};
}
