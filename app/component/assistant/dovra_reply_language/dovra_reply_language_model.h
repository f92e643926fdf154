#pragma once

#include <QString>
#include <optional>

#include "kivo/model/kivo_model.h"

// The reply-language form: the language as typed, whether the field was touched (it
// validates from then on), and its validator.
class DovraReplyLanguageModel : public KivoModel {
public:
    QString languageText;
    bool touched = false;
    FieldValidator textControllerValidator;

    void initState(const ModelContext&) override { textControllerValidator = &_textControllerValidator; }
    void dispose() override {}

    // An empty text is refused; any other passes, spaces only too.
    static std::optional<QString> _textControllerValidator(const QString& text);
};
