#pragma once

#include "kivo/util/stream.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringDecoder>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One event of a server-sent event stream.
struct ServerSentEvent {
    QString id;
    QString event;
    QString data;  // the data lines joined by line feeds

    // `data` as JSON; null when it is not JSON. Decoded once.
    const QJsonValue& jsonData() const;

    // Field lines at the very start of a line ("id:", "event:", "data:"), values trimmed
    // on both sides; other lines (comments, "retry:") are ignored.
    static ServerSentEvent parse(const QString& block);

private:
    mutable std::optional<QJsonValue> json_;
};

// One event block as it came off the stream, parsed on first use.
class ResponseStreamMessage {
public:
    explicit ResponseStreamMessage(QString message) : message_(std::move(message)) {}
    const QString& message() const { return message_; }
    const ServerSentEvent& serverSentEvent() const;

private:
    QString message_;
    mutable std::optional<ServerSentEvent> event_;
};

// Turns body bytes into lines as they arrive: UTF-8 decoded (a malformed sequence is an
// error), split at "\r\n", "\n" or a lone "\r", the last unterminated line given at the end.
class SseLineSplitter {
public:
    explicit SseLineSplitter(std::function<void(const QString&)> onLine) : onLine_(std::move(onLine)) {}
    // False when the bytes are not valid UTF-8; nothing more should be fed then.
    bool feed(const QByteArray& bytes);
    bool finish();

private:
    // Full UTF-8 validation across pieces, so the decoder never substitutes text.
    bool checkUtf8(const QByteArray& bytes);

    std::function<void(const QString&)> onLine_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    int continuationBytes_ = 0;
    unsigned char nextLow_ = 0x80;  // allowed range of the next continuation byte
    unsigned char nextHigh_ = 0xBF;
    QString partial_;
    bool pendingCarriageReturn_ = false;
};

// Groups lines into event blocks: a non-empty line joins the block, an empty line sends
// it (an empty block too), and a non-empty block left at the end is sent last.
class NewlineEventSink {
public:
    explicit NewlineEventSink(StreamController<QString>& out) : out_(out) {}
    void add(const QString& line);
    void addError(std::exception_ptr error) { out_.addError(error); }
    void close();

private:
    StreamController<QString>& out_;
    QString buffer_;
};

// Groups a stream of lines into a stream of event blocks. Each bound stream gets its own
// sink, kept as long as the transformer; a stream that fails ends without its last block.
class ServerSentEventLineTransformer {
public:
    // The event blocks of the lines, produced as the lines arrive.
    Stream<QString> bind(const Stream<QString>& lines);

private:
    struct Binding {
        StreamController<QString> blocks{{.broadcast = false, .replayLatest = false}};
        NewlineEventSink sink{blocks};
        Subscription<QString> lines;
        bool failed = false;
    };
    std::vector<std::unique_ptr<Binding>> bindings_;
};

// Reads a byte source into event blocks. The source hands bytes through `feed` and
// tells the end through `finish`; errors (malformed UTF-8, a broken body) reach the
// stream's listener as errors.
class ServerSentEventReader {
public:
    ServerSentEventReader();
    Stream<ResponseStreamMessage> messages() const { return messages_.stream(); }
    void feed(const QByteArray& bytes);
    void finish();
    void fail(std::exception_ptr error);

private:
    StreamController<QString> lines_{{.broadcast = false, .replayLatest = false}};
    StreamController<ResponseStreamMessage> messages_{{.broadcast = false, .replayLatest = false}};
    ServerSentEventLineTransformer transformer_;
    SseLineSplitter splitter_;
    Subscription<QString> forward_;
    bool ended_ = false;
};
