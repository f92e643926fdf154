#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/record.h"

// The text heard in a voice note.
struct AudioTranscriptionStruct : Record<AudioTranscriptionStruct, "AudioTranscriptionStruct"> {
    Field<QString, "text"> text;

    static auto fieldsOf(auto& self) { return std::tie(self.text); }
};
