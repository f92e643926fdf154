/*
 * Keeps the text of known clips under the SHA-256 of their audio bytes and looks it up again by
 * hashing. The hash is lower-cased when stored, so either spelling names one key.
 */
#include "functions/voice_clips.h"

#include "auth/crypto.h"

void VoiceClips::remember(const QString& sha256Hex, const QString& text) {
    db_.connection().run("INSERT OR REPLACE INTO _voice_clips(sha256, text) VALUES (?, ?)",
                         {sha256Hex.toLower().toStdString(), text.toStdString()});
}

QString VoiceClips::transcribe(const QByteArray& audio) {
    const auto rows = db_.connection().query("SELECT text FROM _voice_clips WHERE sha256 = ?",
                                             {Crypto::sha256Hex(audio).toStdString()});
    return rows.empty() ? QString() : QString::fromStdString(std::get<std::string>(rows[0][0]));
}
