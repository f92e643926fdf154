/*
 * Makes a localization from the given code on each call, so the text depends on the argument and a
 * QML binding that passes the code follows its changes.
 */
#include "component/common/share_picture/share_picture_texts.h"

#include "l10n/share_achievement_strings.h"

QString SharePictureTexts::savePicture(const QString& languageCode) const {
    return ShareAchievementStrings::savePicture(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString SharePictureTexts::saveFailed(const QString& languageCode) const {
    return ShareAchievementStrings::saveFailed(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}
