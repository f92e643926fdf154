#pragma once

#include <QString>
#include <QVariantMap>

// The home-screen widget's promotion sheet, its mock widget and the add-widget steps, in
// the ten languages.
namespace WidgetPromoStrings {

// title, subtitle, benefitSee, benefitTap, benefitTrack, add, later, balance, income,
// expense.
QVariantMap promo(const QString& languageCode);
// title, step1, step2, step3, gotIt: the steps are this desktop's widget host's.
QVariantMap instructions(const QString& languageCode);

}  // namespace WidgetPromoStrings
