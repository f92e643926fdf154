#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// The text heard in a voice note.
struct AudioTranscriptionStruct : BaseStruct<AudioTranscriptionStruct, "AudioTranscriptionStruct"> {
    Field<QString, "text"> text;

    static auto fieldsOf(auto& self) { return std::tie(self.text); }
};
