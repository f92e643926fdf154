#pragma once

#include <QString>

#include "kivo/model/kivo_model.h"

// The suggestion sheet's field: its text as typed, and the error under it, which only
// Send sets (nothing is checked while typing).
class OtherFeatureRequestModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}

    QString text;
    QString error;

    // "Field is required" for an empty text, else nothing; blanks pass.
    static QString _textControllerValidator(const QString& text);
    // Send's check: true when the text passes, the error set either way.
    bool validate() {
        error = _textControllerValidator(text);
        return error.isEmpty();
    }
};
