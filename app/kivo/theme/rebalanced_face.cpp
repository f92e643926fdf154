/*
 * Loads a font file, rewrites its vertical metrics and names in memory and registers the result as
 * an application font, leaving the file on disk as it was. findTable() locates tables through the
 * font's directory, the big-endian helpers patch fields in place, and nameTable() builds the names
 * that are appended at the end. The needed tables are checked before the first write.
 */
#include "kivo/theme/rebalanced_face.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace {

struct TableRecord {
    qsizetype directoryEntry = 0;  // where the table's record sits in the directory
    quint32 offset = 0;
    quint32 length = 0;
};

// The read and write helpers check no bounds, so a caller must first know that the bytes exist.
quint16 readU16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(data.constData() + at));
}
quint32 readU32(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}
void writeU16(QByteArray& data, qsizetype at, quint16 value) {
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data() + at));
}
void writeU32(QByteArray& data, qsizetype at, quint32 value) {
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data() + at));
}

std::optional<TableRecord> findTable(const QByteArray& font, const char tag[4]) {
    const quint16 count = readU16(font, 4);
    for (quint16 i = 0; i < count; ++i) {
        // The directory follows a 12-byte header in 16-byte records, so the third table (i = 2)
        // has its record at 44.
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size()) return std::nullopt;
        if (font.mid(entry, 4) != QByteArray(tag, 4)) continue;
        TableRecord record{entry, readU32(font, entry + 8), readU32(font, entry + 12)};
        // Summed in 64 bits, since two large 32-bit values would wrap round and pass the check.
        if (qint64(record.offset) + record.length > font.size()) return std::nullopt;
        return record;
    }
    return std::nullopt;
}

// A name table (format 0, Windows Unicode English) giving the family, the subfamily,
// the full name and the PostScript name.
QByteArray nameTable(const QString& family, const QString& subfamily) {
    QString postScript = family + QLatin1Char('-') + subfamily;
    postScript.remove(QLatin1Char(' '));
    const QList<std::pair<quint16, QString>> names{
        {1, family}, {2, subfamily}, {4, family + QLatin1Char(' ') + subfamily}, {6, postScript}};
    QByteArray strings;
    // Six header bytes and four 12-byte records make 54, which is also where the string storage
    // starts.
    QByteArray table(6 + 12 * names.size(), '\0');
    writeU16(table, 2, quint16(names.size()));
    writeU16(table, 4, quint16(table.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        QByteArray text(names[i].second.size() * 2, '\0');
        for (qsizetype c = 0; c < names[i].second.size(); ++c) writeU16(text, c * 2, names[i].second[c].unicode());
        const qsizetype record = 6 + 12 * i;
        writeU16(table, record, 3);           // Windows
        writeU16(table, record + 2, 1);       // Unicode BMP
        writeU16(table, record + 4, 0x409);   // English
        writeU16(table, record + 6, names[i].first);
        writeU16(table, record + 8, quint16(text.size()));
        // Offsets count from the start of the string storage, so this is taken before the text is
        // appended.
        writeU16(table, record + 10, quint16(strings.size()));
        strings += text;
    }
    return table + strings;
}

}  // namespace

bool registerRebalancedFace(const QString& filePath, const QString& family, double ascent, double descent) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray font = file.readAll();
    if (font.size() < 12) return false;
    const quint32 version = readU32(font, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */) return false;

    const auto head = findTable(font, "head");
    const auto hhea = findTable(font, "hhea");
    const auto os2 = findTable(font, "OS/2");
    const auto name = findTable(font, "name");
    // Each minimum reaches the end of the last field used below: the Windows descent at 76 takes
    // two bytes, so OS/2 needs 78.
    if (!head || head->length < 20 || !hhea || hhea->length < 10 || !os2 || os2->length < 78 || !name) return false;

    const quint16 unitsPerEm = readU16(font, head->offset + 18);
    const auto units = [unitsPerEm](double ems) { return qint16(std::lround(ems * unitsPerEm)); };
    const qint16 up = units(ascent);
    // The descent is positive downwards: 0.25 at 1000 units per em gives 250, written as -250 in
    // the hhea and typographic fields and as 250 in the Windows one.
    const qint16 down = units(descent);
    writeU16(font, hhea->offset + 4, quint16(up));
    writeU16(font, hhea->offset + 6, quint16(-down));
    writeU16(font, hhea->offset + 8, 0);
    writeU16(font, os2->offset + 68, quint16(up));     // typographic ascender
    writeU16(font, os2->offset + 70, quint16(-down));  // typographic descender
    writeU16(font, os2->offset + 72, 0);               // typographic line gap
    writeU16(font, os2->offset + 74, quint16(up));     // Windows ascent
    writeU16(font, os2->offset + 76, quint16(down));   // Windows descent

    // The new names go at the end of the file; the old table stays, unreferenced.
    const quint16 weight = readU16(font, os2->offset + 4);
    // Files of weight 400 and 700 registered under one family name thus become its Regular and
    // Bold.
    const QByteArray names = nameTable(family, weight >= 600 ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    while (font.size() % 4) font.append('\0');
    // Read after the padding and before the append, the size is the new table's offset.
    writeU32(font, name->directoryEntry + 8, quint32(font.size()));
    writeU32(font, name->directoryEntry + 12, quint32(names.size()));
    font += names;

    return QFontDatabase::addApplicationFontFromData(font) >= 0;
}
