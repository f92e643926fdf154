#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A file held in memory, passed between pages and through route parameters.
struct FFUploadedFile {
    QString name;
    QByteArray bytes;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<QString> blurHash;
    QString originalFilename;

    // A JSON object with the keys name, bytes (array of 0..255), height, width,
    // blurHash, originalFilename, in that order; absent values are null.
    QString serialize() const;
    // Reads the text of serialize(); missing keys take their empty values. Gives none
    // (and the reason in error) for malformed JSON or a value of the wrong type.
    static std::optional<FFUploadedFile> deserialize(const QString& text, QString* error = nullptr);

    // "FFUploadedFile(name: ..., bytes: <count>, ...,)" for logs; never the bytes themselves.
    QString toString() const;

    // Files are equal only when they hold the very same buffer: a copy is equal, a
    // file read back from its text is not, however alike the bytes.
    bool sameBuffer(const FFUploadedFile& other) const;
    friend bool operator==(const FFUploadedFile& a, const FFUploadedFile& b) {
        return a.name == b.name && a.sameBuffer(b) && a.height == b.height && a.width == b.width &&
               a.blurHash == b.blurHash && a.originalFilename == b.originalFilename;
    }
};

size_t qHash(const FFUploadedFile& file, size_t seed = 0) noexcept;
