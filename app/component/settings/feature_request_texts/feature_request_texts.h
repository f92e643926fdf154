#pragma once

#include <QString>

#include "backend/supabase/database/tables/feature_request.h"

// What a feature request's card shows in a language: the title, description and status
// columns of that language (the English ones for English, Indonesian and any language
// without columns of its own). A null column shows as an empty text, not the English one.
struct FeatureRequestTexts {
    QString title;
    QString description;
    QString status;

    static FeatureRequestTexts of(const FeatureRequestRow& row, const QString& languageCode);
};
