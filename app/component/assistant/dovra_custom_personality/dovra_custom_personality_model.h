#pragma once

#include <QString>
#include <optional>

#include "kivo/model/kivo_model.h"

// The custom personality form: the mood and the response tone as typed, whether each
// field was touched (it validates from then on), and their validators.
class DovraCustomPersonalityModel : public KivoModel {
public:
    static constexpr int kToneMaxCharacters = 300;

    QString moodText;
    bool moodTouched = false;
    QString toneText;
    bool toneTouched = false;
    FieldValidator textController1Validator;
    FieldValidator textController2Validator;

    void initState(const ModelContext&) override {
        textController1Validator = &_textController1Validator;
        textController2Validator = &_textController2Validator;
    }
    void dispose() override {}

    // An empty text is refused; any other passes, spaces only too.
    static std::optional<QString> _textController1Validator(const QString& text);
    static std::optional<QString> _textController2Validator(const QString& text);
};
