/*
 * Turns the raw bytes of a server-sent event stream into event blocks and parses a block's fields
 * on demand. Bytes go through feed to the splitter, which checks the UTF-8 before decoding; its
 * lines enter lines_, the transformer's sink groups them into blocks, and each block leaves on
 * messages_ as a message. The first finish or fail sets ended_, after which the reader ignores
 * further calls.
 */
#include "backend/api_requests/api_streaming.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

const QJsonValue& ServerSentEvent::jsonData() const {
    // A failed decode is cached as null as well, so a change to data after the first call does not
    // show here.
    if (!json_) {
        QJsonParseError error{};
        // Wrapped in a list so that scalars ("3", "\"text\"") decode too.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + data.toUtf8() + "]", &error);
        const QJsonArray wrapped = doc.array();
        // Exactly one element must come out of the wrapping: "3" becomes "[3]" and gives 3, while
        // "1,2" gives two elements and empty data none, so both of those read as null.
        json_ = error.error == QJsonParseError::NoError && wrapped.size() == 1 ? wrapped.at(0) : QJsonValue(QJsonValue::Null);
    }
    return *json_;
}

ServerSentEvent ServerSentEvent::parse(const QString& block) {
    ServerSentEvent e;
    bool anyData = false;
    for (const QString& line : block.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("id:"))) {
            // A repeated id or event line replaces the earlier value, whereas data lines add up.
            e.id = line.mid(3).trimmed();
        } else if (line.startsWith(QLatin1String("event:"))) {
            e.event = line.mid(6).trimmed();
        } else if (line.startsWith(QLatin1String("data:"))) {
            e.data += line.mid(5).trimmed() + QLatin1Char('\n');
            anyData = true;
        }
    }
    // Drops the line feed after the last data line: "data: a" and "data: b" build "a\nb\n", which
    // becomes "a\nb".
    if (anyData) e.data.chop(1);
    return e;
}

const ServerSentEvent& ResponseStreamMessage::serverSentEvent() const {
    if (!event_) event_ = ServerSentEvent::parse(message_);
    return *event_;
}

bool SseLineSplitter::feed(const QByteArray& bytes) {
    // The whole piece is checked before any of it is decoded, so a bad byte also holds back the
    // lines in front of it in the same piece.
    if (!checkUtf8(bytes)) return false;
    const QString text = decoder_.decode(bytes);
    for (QChar c : text) {
        if (pendingCarriageReturn_) {
            pendingCarriageReturn_ = false;
            // "\r\n" is one line end; its "\n" may arrive in the next piece.
            if (c == QLatin1Char('\n')) continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // The line is sent at once, without waiting for a possible "\n". With "a\r" in one
            // piece and "\nb" in the next, "a" is sent once and "b" stays in partial_.
            pendingCarriageReturn_ = c == QLatin1Char('\r');
            onLine_(partial_);
            partial_.clear();
        } else {
            partial_ += c;
        }
    }
    return true;
}

bool SseLineSplitter::checkUtf8(const QByteArray& bytes) {
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (continuationBytes_ > 0) {
            if (b < nextLow_ || b > nextHigh_) return false;
            --continuationBytes_;
            // A narrowed range holds just for the byte after the lead, so later continuation bytes
            // get the full range back.
            nextLow_ = 0x80;
            nextHigh_ = 0xBF;
            continue;
        }
        if (b < 0x80) continue;
        // The lead byte fixes the length and the range of the byte after it, which
        // rules out overlong forms, surrogates and code points past U+10FFFF.
        nextLow_ = 0x80;
        nextHigh_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            continuationBytes_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            continuationBytes_ = 2;
            // E0 80 80 fails here: the second byte must be at least A0. In the same way ED A0, the
            // start of a surrogate, exceeds 9F.
            if (b == 0xE0) nextLow_ = 0xA0;
            if (b == 0xED) nextHigh_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            continuationBytes_ = 3;
            if (b == 0xF0) nextLow_ = 0x90;
            if (b == 0xF4) nextHigh_ = 0x8F;
        } else {
            return false;
        }
    }
    return true;
}

bool SseLineSplitter::finish() {
    // Bytes of a sequence cut off by the end of the body are malformed.
    if (continuationBytes_ > 0) return false;
    if (!partial_.isEmpty()) onLine_(partial_);
    partial_.clear();
    return true;
}

void NewlineEventSink::add(const QString& line) {
    if (line.isEmpty()) {
        out_.add(buffer_);
        buffer_.clear();
        return;
    }
    // The line feed goes between lines, giving "a\nb" with no trailing one, the form
    // ServerSentEvent::parse splits again.
    if (!buffer_.isEmpty()) buffer_ += QLatin1Char('\n');
    buffer_ += line;
}

void NewlineEventSink::close() {
    if (!buffer_.isEmpty()) out_.add(buffer_);
    buffer_.clear();
    out_.close();
}

Stream<QString> ServerSentEventLineTransformer::bind(const Stream<QString>& lines) {
    bindings_.push_back(std::make_unique<Binding>());
    // The callbacks keep this raw pointer; it stays valid when bindings_ grows, because the vector
    // moves the unique_ptr and not the Binding.
    Binding* binding = bindings_.back().get();
    binding->lines = lines.listen([binding](const QString& line) { binding->sink.add(line); },
                                  [binding](std::exception_ptr error) {
                                      binding->failed = true;
                                      binding->sink.addError(error);
                                  },
                                  [binding] {
                                      // After an error the sink is bypassed, since its close would
                                      // send the unfinished block.
                                      if (binding->failed) binding->blocks.close();
                                      else binding->sink.close();
                                  });
    return binding->blocks.stream();
}

ServerSentEventReader::ServerSentEventReader() : splitter_([this](const QString& line) { lines_.add(line); }) {
    forward_ = transformer_.bind(lines_.stream()).listen([this](const QString& block) { messages_.add(ResponseStreamMessage(block)); },
                                       [this](std::exception_ptr e) { messages_.addError(e); },
                                       [this] { messages_.close(); });
}

void ServerSentEventReader::feed(const QByteArray& bytes) {
    if (ended_) return;
    if (!splitter_.feed(bytes)) fail(std::make_exception_ptr(std::runtime_error("event stream is not valid UTF-8")));
}

void ServerSentEventReader::finish() {
    if (ended_) return;
    if (!splitter_.finish()) {
        fail(std::make_exception_ptr(std::runtime_error("event stream is not valid UTF-8")));
        return;
    }
    // Set only after the splitter's check, because fail returns without reporting once ended_ is
    // true.
    ended_ = true;
    lines_.close();
}

void ServerSentEventReader::fail(std::exception_ptr error) {
    if (ended_) return;
    ended_ = true;
    // The error goes in ahead of the close, so the binding is already marked failed when the end
    // reaches it.
    lines_.addError(error);
    lines_.close();
}
