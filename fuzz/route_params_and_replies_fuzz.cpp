// Feeds outside text to what reads it: route parameters of every kind (deep links)
// and the backend functions' reply bodies. Any crash, sanitizer report or broken
// round trip is a finding; a clean failure (none, or a type error) is not.
#include <QCoreApplication>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

#include "backend/schema/structs/audio_transcription_struct.h"
#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "backend/schema/structs/budget_summary_api_response_struct.h"
#include "backend/schema/structs/current_wallet_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"
#include "kivo/nav/json_text.h"
#include "kivo/nav/serialization_util.h"

namespace {

// Qt's warnings about malformed text would otherwise bury the fuzzer's own reports.
void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition) {
    // Unlike assert, this stays in builds that define NDEBUG, and the fuzzer reports the abort as
    // a crash.
    if (!condition) std::abort();
}

// What a record writes, it reads back as an equal record.
template <class R>
void checkRoundTrip(const R& record) {
    // The record goes through text rather than straight from map to map, so the writer and the
    // JSON reader are both put to the test.
    const QString text = record.serialize();
    const std::optional<QJsonValue> decoded = decodeJsonText(text);
    check(decoded && decoded->isObject());
    check(R::fromSerializableMap(decoded->toObject()) == record);
}

template <class R>
void readReply(const QString& text) {
    const std::optional<QJsonValue> body = decodeJsonText(text);
    if (!body) return;
    try {
        // Text that is not JSON and a body that yields no record both end quietly; only a record
        // that was read has to survive the round trip.
        if (const std::optional<R> record = R::maybeFromMap(*body)) checkRoundTrip(*record);
    } catch (const RecordTypeError&) {
    }
}

template <class R>
void readStoredRecord(const QString& text) {
    const std::optional<QJsonValue> map = decodeJsonText(text);
    // fromSerializableMap takes an object, so other JSON values stop here. The record is written
    // out once but not compared.
    if (!map || !map->isObject()) return;
    try {
        (void)R::fromSerializableMap(map->toObject()).serialize();
    } catch (const RecordTypeError&) {
    }
}

// Nothing is caught here, unlike in the readers above: an exception out of either call ends the
// run as a finding.
template <class T>
void readParam(const QString& text, ParamType type) {
    (void)deserializeParam<T>(text, type);
    (void)deserializeParamList<T>(text, type);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(&silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte is the selector, so an empty input has none, and size - 1 would wrap around.
    // A single byte gives an empty text.
    if (size == 0) return 0;
    // Invalid UTF-8 becomes replacement characters, so arbitrary bytes still make a string.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Byte 20 gives 20 % 19 = 1, the double reader. The divisor matches the eighteen cases and the
    // default, which takes 18; a new case needs a larger divisor, and that changes which reader
    // saved inputs reach.
    switch (data[0] % 19) {
    case 0: readParam<qint64>(text, ParamType::Int); break;
    case 1: readParam<double>(text, ParamType::Double); break;
    case 2: readParam<bool>(text, ParamType::Bool); break;
    case 3: readParam<QDateTime>(text, ParamType::DateTime); break;
    case 4: readParam<DateTimeRange>(text, ParamType::DateTimeRange); break;
    case 5: readParam<QColor>(text, ParamType::Color); break;
    case 6: readParam<QJsonValue>(text, ParamType::JSON); break;
    case 7: readParam<Type>(text, ParamType::Enum); break;
    case 8: readParam<CurrentWalletStruct>(text, ParamType::DataStruct); break;
    case 9: readParam<BudgetMultiCatInputStruct>(text, ParamType::DataStruct); break;
    case 10: readParam<BudgetSummaryApiResponseStruct>(text, ParamType::DataStruct); break;
    case 11: readStoredRecord<SubcategoryDataStruct>(text); break;
    case 12: readReply<TransactionDataMultipleApiResponseStruct>(text); break;
    case 13: readReply<AudioTranscriptionStruct>(text); break;
    case 14: readReply<BudgetSummaryApiResponseStruct>(text); break;
    case 15: readStoredRecord<BudgetMultiCatInputStruct>(text); break;
    case 16: readParam<LatLng>(text, ParamType::LatLng); break;
    case 17: readParam<FFPlace>(text, ParamType::FFPlace); break;
    default: readParam<FFUploadedFile>(text, ParamType::FFUploadedFile); break;
    }
    return 0;
}
