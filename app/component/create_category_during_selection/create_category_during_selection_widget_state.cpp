/*
 * Holds the type and title error of a category being created and builds its record on request,
 * without keeping the record. Both properties share one change signal.
 */
#include "component/create_category_during_selection/create_category_during_selection_widget_state.h"

#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/internationalization/ff_localizations.h"
#include "services/connectivity/connectivity_service.h"

void CreateCategoryDuringSelectionWidgetState::setType(const QString& type) {
    if (type_ == type) return;
    type_ = type;
    emit changed();
}

QVariantMap CreateCategoryDuringSelectionWidgetState::validatedRecord(const QString& title, const QString& chosenIconUrl) {
    titleError_ = title.isEmpty() ? FFLocalizations::of().getText(QStringLiteral("6s68n5uk")) : QString();  // "Category title must not be empty!"
    emit changed();
    // The title error is already updated here, so a corrected title clears its message even when
    // offline; an empty title returns before connectivity is checked.
    if (!titleError_.isEmpty() || !ConnectivityService::instance().ensureOnline()) return {};
    return {{QStringLiteral("title"), title},
            {QStringLiteral("type"), type_},
            {QStringLiteral("iconImageUrl"),
             chosenIconUrl.isEmpty() ? categoryIconUrl(QStringLiteral("General%20Misc/tap.png")) : chosenIconUrl}};
}
