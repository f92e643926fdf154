// Feeds outside bytes to what reads the backend's replies: the server-sent event
// reader (whole and in arbitrary pieces) and the row value decoders. A crash, a
// sanitizer report, events that depend on how the body was cut, or a date that does
// not read back as itself is a finding; a clean type error is not.
#include "backend/api_requests/api_streaming.h"
#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/database/supabase_data_row.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition) {
    if (!condition) std::abort();
}

struct AnyRow : SupabaseDataRow {
    using SupabaseDataRow::SupabaseDataRow;
    QString tableName() const override { return QStringLiteral("fuzz"); }
};

struct ReadEvents {
    QStringList blocks;
    bool failed = false;
    bool operator==(const ReadEvents&) const = default;
};

// Every block as the reader hands it out, with its parsed fields.
ReadEvents readEvents(const QByteArray& body, int step) {
    ReadEvents read;
    ServerSentEventReader reader;
    auto sub = reader.messages().listen(
        [&read](const ResponseStreamMessage& m) {
            const ServerSentEvent& e = m.serverSentEvent();
            (void)e.jsonData();
            read.blocks.append(m.message() + QChar(0) + e.id + QChar(0) + e.event + QChar(0) + e.data);
        },
        [&read](std::exception_ptr) { read.failed = true; });
    for (qsizetype at = 0; at < body.size(); at += step) reader.feed(body.mid(at, step));
    reader.finish();
    return read;
}

void fuzzEvents(const QByteArray& body, uint8_t split) {
    const ReadEvents whole = readEvents(body, int(std::max<qsizetype>(body.size(), 1)));
    const ReadEvents pieces = readEvents(body, 1 + split % 17);
    // Before a decoding error the pieces may already have given events; otherwise the
    // cut must not matter.
    if (!whole.failed && !pieces.failed) check(whole == pieces);
    check(whole.failed == pieces.failed);
}

template <typename T>
void tryRead(const AnyRow& row, const QString& column) {
    try {
        (void)row.getField<T>(column);
        (void)row.getListField<T>(column);
    } catch (const SupabaseTypeError&) {
        // A value of another type is reported, never misread.
    }
}

void fuzzRow(const QByteArray& text) {
    const AnyRow row(QJsonDocument::fromJson(text).object());
    for (const QString& column : row.data().keys()) {
        tryRead<qint64>(row, column);
        tryRead<double>(row, column);
        tryRead<QString>(row, column);
        tryRead<bool>(row, column);
        tryRead<QDateTime>(row, column);
        tryRead<PostgresTime>(row, column);
        tryRead<LatLng>(row, column);
        tryRead<QJsonValue>(row, column);
    }
    (void)row.toString();
    const AnyRow copy(row.data());
    check(copy == row && qHash(copy) == qHash(row));

    const QString raw = QString::fromUtf8(text);
    if (const std::optional<QDateTime> parsed = supaParseDateTime(raw)) {
        const std::optional<QDateTime> again = supaParseDateTime(supaDateTimeText(*parsed));
        check(again && *again == *parsed);
    }
    (void)PostgresTime::tryParse(raw).toString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const bool quiet = (qInstallMessageHandler(silence), true);
    (void)quiet;
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) fuzzEvents(rest, data[0] >> 1);
    else fuzzRow(rest);
    return 0;
}
