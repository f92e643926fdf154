#pragma once

#include <QByteArray>
#include <QString>

#include "core/database.h"

// "voice-transcribe" answers from a table of known clips (SHA-256 of the bytes ->
// text) that tests and the demo fill through the admin endpoint: no offline
// recogniser available here understands speech well enough to stand in.
class VoiceClips {
public:
    explicit VoiceClips(Database& db) : db_(db) {}

    void remember(const QString& sha256Hex, const QString& text);
    // The text of a known clip, or a null text.
    QString transcribe(const QByteArray& audio);

private:
    Database& db_;
};
