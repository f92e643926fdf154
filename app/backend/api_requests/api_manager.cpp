/*
 * Builds HTTP requests, sends them through the backend client and turns the outcome into an
 * ApiCallResponse. makeApiCall completes the address and catches whatever send() throws; send()
 * settles the query, payload and headers, then takes the plain or the streamed path. Plain replies
 * and refused streamed ones both end in fromHttpResponse, which decodes the body and parses it as
 * JSON. An accepted streamed reply is handed to a StreamedResponse, which begins feeding its bytes
 * to the event reader once messages() is called.
 */
#include "backend/api_requests/api_manager.h"

#include "backend/supabase/supa_flow.h"
#include "kivo/util/signal_gate.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <qcoro/qcorosignal.h>

namespace {

const char* methodName(ApiCallType t) {
    switch (t) {
    case ApiCallType::GET: return "GET";
    case ApiCallType::POST: return "POST";
    case ApiCallType::DELETE: return "DELETE";
    case ApiCallType::PUT: return "PUT";
    case ApiCallType::PATCH: return "PATCH";
    }
    return "GET";
}

// Leaves letters, digits and the listed marks as they are and encodes the rest: a space becomes
// %20, "&" becomes %26 and "+" becomes %2B. Form bodies use this too, so their spaces are %20
// rather than "+".
QString uriComponent(const QString& text) { return QString::fromUtf8(QUrl::toPercentEncoding(text, "-_.!~*'()")); }

// Files have no JSON form and end up as null, like an empty value.
QJsonValue paramJson(const ApiParam& value) {
    if (const auto* s = std::get_if<QString>(&value)) return *s;
    if (const auto* i = std::get_if<qint64>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    return QJsonValue::Null;
}

// The object holds each key once: a repeated parameter keeps its last value, and the order of the
// list is lost.
QByteArray paramsJson(const ApiParams& params) {
    QJsonObject o;
    for (const auto& [key, value] : params) o.insert(key, paramJson(value));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Header names are case-insensitive in HTTP, so a caller's "content-type" has to count as well.
bool hasHeader(const ApiHeaders& headers, const QString& name) {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Names are lower-cased because fromHttpResponse looks up "content-type" in a case-sensitive map.
// If a name occurs twice, the later value replaces the earlier one.
QMap<QString, QString> headersOf(const QNetworkReply* reply) {
    QMap<QString, QString> out;
    for (const auto& [name, value] : reply->rawHeaderPairs()) out.insert(QString::fromUtf8(name).toLower(), QString::fromUtf8(value));
    return out;
}

// Picks the charset from the content type, else UTF-8 for JSON and Latin-1 for the rest. With
// text/html; Charset="UTF-8"; x=1 the type is lower-cased, the text after "charset=" is cut at the
// next semicolon and the quotes are removed, which leaves utf-8.
QString decodeBody(const QByteArray& body, const QString& contentType) {
    const QString type = contentType.isEmpty() ? QStringLiteral("application/octet-stream") : contentType.toLower();
    const int at = type.indexOf(QLatin1String("charset="));
    QString charset;
    if (at >= 0) charset = type.mid(at + 8).section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('"')).trimmed();
    else if (type.startsWith(QLatin1String("application/json"))) charset = QStringLiteral("utf-8");
    else charset = QStringLiteral("latin1");
    QStringDecoder decoder(charset.toUtf8().constData());
    if (!decoder.isValid()) throw std::runtime_error("unknown charset");
    // decode() returns a lazy object and the conversion runs when it becomes a QString. The
    // variable must stay a QString, and hasError() must be asked only afterwards.
    const QString text = decoder.decode(body);
    if (decoder.hasError()) throw std::runtime_error("body is not valid text");
    return text;
}

// A refused streamed call carries no event stream: its reply is read whole, so the
// caller sees the error body as a plain call's and no connection stays open.
QCoro::Task<ApiCallResponse> completeReply(QNetworkReply* reply) {
    QPointer<QNetworkReply> guard(reply);
    // A finished reply does not emit finished again, so waiting for it would never end.
    // Destruction opens the gate too, so that the wait also ends when the client goes away.
    if (!reply->isFinished()) {
        SignalGate gate;
        QObject::connect(reply, &QNetworkReply::finished, &gate, &SignalGate::open);
        QObject::connect(reply, &QObject::destroyed, &gate, &SignalGate::open);
        co_await qCoro(&gate, &SignalGate::opened);
    }
    // The gate does not say which signal opened it; the guard does, being null once the reply is
    // gone.
    if (!guard) throw std::runtime_error("the backend client went away");
    HttpResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = headersOf(reply);
    response.body = reply->readAll();
    reply->deleteLater();
    co_return ApiCallResponse::fromHttpResponse(response);
}

}  // namespace

StreamedResponse::StreamedResponse(QNetworkReply* reply) : reply_(reply), context_(std::make_unique<QObject>()) {}

// The context goes first, taking the connections, the idle timer and a pending first read with it.
// abort() emits finished, which would otherwise run end() on an object that is being destroyed.
StreamedResponse::~StreamedResponse() {
    context_.reset();
    if (reply_) {
        reply_->abort();
        reply_->deleteLater();
    }
}

// Returns the stream at once; reading starts on a later turn of the event loop. The callbacks hold
// this object's address and stop when its context goes, so the caller must keep the
// StreamedResponse for as long as it listens.
Stream<ResponseStreamMessage> StreamedResponse::messages(int idleLimitMs) {
    QObject* ctx = context_.get();
    QTimer* idle = nullptr;
    if (idleLimitMs > 0) {
        idle = new QTimer(ctx);
        idle->setSingleShot(true);
        idle->setInterval(idleLimitMs);
        // fail() has to come before abort(): aborting emits finished, and end() treats a cancelled
        // reply as a normal finish, which would hide the time-out.
        QObject::connect(idle, &QTimer::timeout, ctx, [this] {
            reader_.fail(std::make_exception_ptr(std::runtime_error("event stream idle time-out")));
            if (reply_) reply_->abort();
        });
    }
    // Starting a running timer restarts it, so the limit counts from the last arrival. With 30000
    // ms, bytes at second 20 move the end to second 50. The first run arms it even when no bytes
    // are there yet.
    auto pump = [this, idle] {
        if (idle) idle->start();
        reader_.feed(reply_->readAll());
    };
    // Bytes still buffered are fed before the stream is closed, otherwise the last events would be
    // lost.
    auto end = [this, idle] {
        if (idle) idle->stop();
        reader_.feed(reply_->readAll());
        // A cancelled reply counts as an ordinary end; other network errors reach the listener as
        // a failure.
        if (reply_->error() != QNetworkReply::NoError && reply_->error() != QNetworkReply::OperationCanceledError)
            reader_.fail(std::make_exception_ptr(std::runtime_error(reply_->errorString().toStdString())));
        else
            reader_.finish();
    };
    // Bytes that came before anyone listened are handed on first.
    QTimer::singleShot(0, ctx, [this, pump, end] {
        // The client may have deleted the reply between the call to messages() and this turn.
        if (!reply_) {
            reader_.fail(std::make_exception_ptr(std::runtime_error("the backend client went away")));
            return;
        }
        pump();
        // If the whole body has already arrived, no further finished signal will come, so the end
        // is handled directly.
        if (reply_->isFinished()) end();
        else {
            QObject::connect(reply_, &QNetworkReply::readyRead, context_.get(), pump);
            QObject::connect(reply_, &QNetworkReply::finished, context_.get(), end);
            QObject::connect(reply_, &QObject::destroyed, context_.get(), [this] {
                reader_.fail(std::make_exception_ptr(std::runtime_error("the backend client went away")));
            });
        }
    });
    return reader_.messages();
}

// A body that is not JSON is no failure: jsonBody is null, while the raw bytes stay available in
// response.
ApiCallResponse ApiCallResponse::fromHttpResponse(const HttpResponse& response) {
    ApiCallResponse r;
    r.statusCode = response.statusCode;
    r.headers = response.headers;
    r.response = response;
    r.jsonBody = QJsonValue::Null;
    try {
        const QString text = decodeBody(response.body, response.headers.value(QStringLiteral("content-type")));
        QJsonParseError error{};
        // Brackets around the body let scalars through the parser: true is read as [true]. The
        // size check then rejects what only parses because of them: an empty body gives [] with no
        // element, and 1,2 gives two.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
        if (error.error == QJsonParseError::NoError && doc.array().size() == 1) r.jsonBody = doc.array().at(0);
    } catch (const std::exception&) {
        // Undecodable bodies leave jsonBody null; status and headers stay.
    }
    return r;
}

// Falls through to empty text without a check: a body that is no object acts as an empty one, and
// a code that is not a string, such as 42, gives empty text too.
QString ApiCallResponse::errorCode() const { return jsonBody.toObject().value(QStringLiteral("code")).toString(); }

QString ApiCallResponse::errorMessage() const {
    return jsonBody.toObject().value(QStringLiteral("message")).toString();
}

// The status -1 lies outside the HTTP range, so succeeded() is false and a transport failure can
// be told from a refusal by the server.
ApiCallResponse ApiCallResponse::failure(std::exception_ptr error) {
    ApiCallResponse r;
    r.statusCode = -1;
    r.jsonBody = QJsonValue::Null;
    r.exception = error;
    return r;
}

ApiManager& ApiManager::instance() {
    static ApiManager manager;
    return manager;
}

QString ApiManager::paramText(const ApiParam& value) {
    if (const auto* s = std::get_if<QString>(&value)) return *s;
    if (const auto* i = std::get_if<qint64>(&value)) return QString::number(*i);
    // 17 significant digits are enough to read back the same double; 0.1 is therefore written as
    // 0.10000000000000001, while 2.5 stays 2.5.
    if (const auto* d = std::get_if<double>(&value)) return QString::number(*d, 'g', 17);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* f = std::get_if<FFUploadedFile>(&value)) return f->toString();
    return QStringLiteral("null");
}

bool ApiManager::isFile(const ApiParam& value) {
    return std::holds_alternative<FFUploadedFile>(value) || std::holds_alternative<QList<FFUploadedFile>>(value);
}

// Keeps the order of the list and any repeated keys, unlike the JSON form of the same parameters.
QString ApiManager::asQueryParams(const ApiParams& params) {
    QStringList pairs;
    for (const auto& [key, value] : params) pairs << uriComponent(key) + QLatin1Char('=') + uriComponent(paramText(value));
    return pairs.join(QLatin1Char('&'));
}

QCoro::Task<ApiCallResponse> ApiManager::makeApiCall(const QString& callName, QString apiUrl, ApiCallType callType,
                                                     ApiHeaders headers, ApiParams params, std::optional<QString> body,
                                                     std::optional<BodyType> bodyType, bool streaming, int timeoutMs) {
    Q_UNUSED(callName);
    if (!apiUrl.startsWith(QLatin1String("http"))) apiUrl = QStringLiteral("https://") + apiUrl;
    // The await sits inside the try, so exceptions thrown after send() has been suspended are
    // caught as well.
    try {
        co_return co_await send(methodName(callType), std::move(apiUrl), std::move(headers), std::move(params),
                                std::move(body), bodyType, streaming, timeoutMs);
    } catch (...) {
        co_return ApiCallResponse::failure(std::current_exception());
    }
}

QCoro::Task<ApiCallResponse> ApiManager::send(QByteArray method, QString url, ApiHeaders headers, ApiParams params,
                                              std::optional<QString> body, std::optional<BodyType> bodyType,
                                              bool streaming, int timeoutMs) {
    const bool withBody = method == "POST" || method == "PUT" || method == "PATCH";
    // Without a body the parameters travel in the address, joined to a query that may already be
    // there: list?a=1 with b=2 becomes list?a=1&b=2.
    if (!withBody && !params.isEmpty())
        url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + asQueryParams(params);
    const QUrl target(url);
    if (!target.isValid() || target.host().isEmpty()) throw std::invalid_argument("invalid address: " + url.toStdString());

    QByteArray payload;
    QString contentType;
    // GET and DELETE are set to NONE here whatever the caller passed, so a body given with them is
    // not sent.
    const BodyType type = withBody ? bodyType.value_or(BodyType::NONE) : BodyType::NONE;
    switch (type) {
    case BodyType::JSON:
        // A ready body wins and the parameters are then ignored; they are written as JSON only
        // when there is none.
        payload = body ? body->toUtf8() : paramsJson(params);
        contentType = QStringLiteral("application/json");
        break;
    case BodyType::TEXT:
        payload = body ? body->toUtf8() : paramsJson(params);
        contentType = QStringLiteral("text/plain");
        break;
    case BodyType::X_WWW_FORM_URL_ENCODED:
        payload = asQueryParams(params).toUtf8();
        contentType = QStringLiteral("application/x-www-form-urlencoded");
        break;
    case BodyType::MULTIPART: contentType = QStringLiteral("multipart/form-data"); break;
    case BodyType::NONE: break;
    }
    // The caller's own Content-Type takes precedence. Otherwise JSON, for example, goes out as
    // "application/json; charset=utf-8", matching the UTF-8 payload.
    if (!contentType.isEmpty() && !hasHeader(headers, QStringLiteral("content-type"))) {
        if (contentType != QLatin1String("multipart/form-data") && !contentType.contains(QLatin1String("charset")))
            contentType += QStringLiteral("; charset=utf-8");
        headers.append({QStringLiteral("Content-Type"), contentType});
    }

    QNetworkRequest request(target);
    // Streams are left out because a healthy one may be silent for long; their limit is the idle
    // time given to messages().
    if (timeoutMs > 0 && !streaming) request.setTransferTimeout(timeoutMs);
    for (const auto& [name, value] : headers) {
        // The multipart encoder writes its own Content-Type with the boundary.
        if (type == BodyType::MULTIPART && name.compare(QLatin1String("content-type"), Qt::CaseInsensitive) == 0) continue;
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    }

    BackendClient& client = SupaFlow::client();
    if (streaming) {
        if (type == BodyType::MULTIPART) throw std::invalid_argument("a streamed body must be text");
        QNetworkReply* reply = co_await client.openStreamed(request, method, payload);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply without a status reads as 0 and is treated as refused too. A 401 is read whole,
        // while a 200 stays open.
        if (status < 200 || status > 299) co_return co_await completeReply(reply);
        ApiCallResponse r;
        r.statusCode = status;
        r.headers = headersOf(reply);
        r.jsonBody = QJsonValue::Null;
        // From here the StreamedResponse owns the reply: when the last shared pointer goes, the
        // connection is aborted and the reply deleted.
        r.streamedResponse = std::make_shared<StreamedResponse>(reply);
        co_return r;
    }

    BackendReply reply;
    if (type == BodyType::MULTIPART) {
        auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // Files are collected first and appended after the loop, so the text fields precede them
        // whatever the order of the parameters. VoiceTranscribeCall lists the file first, yet its
        // language part is sent ahead of it.
        QList<QPair<QString, FFUploadedFile>> files;
        for (const auto& [key, value] : params) {
            if (const auto* f = std::get_if<FFUploadedFile>(&value)) files.append({key, *f});
            else if (const auto* list = std::get_if<QList<FFUploadedFile>>(&value))
                for (const auto& f2 : *list) files.append({key, f2});
            else {
                QHttpPart part;
                part.setHeader(QNetworkRequest::ContentDispositionHeader,
                               QStringLiteral("form-data; name=\"%1\"").arg(key));
                part.setBody(paramText(value).toUtf8());
                multipart->append(part);
            }
        }
        static const QMimeDatabase mimes;
        for (const auto& [key, file] : files) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(key, file.name));
            // Goes by the file name alone and does not examine the content: "clip.png" gives
            // image/png. An unknown extension yields the default type, and the part then carries
            // no Content-Type.
            const QMimeType mime = mimes.mimeTypeForFile(file.name, QMimeDatabase::MatchExtension);
            if (!mime.isDefault() && mime.name().count(QLatin1Char('/')) == 1)
                part.setHeader(QNetworkRequest::ContentTypeHeader, mime.name());
            part.setBody(file.bytes);
            multipart->append(part);
        }
        reply = co_await client.exchange(request, method, multipart);
    } else {
        reply = co_await client.exchange(request, method, payload);
    }
    // Error statuses take this path as well: a 404 comes back with its body and no exception set,
    // so callers have to check succeeded().
    HttpResponse response;
    response.statusCode = reply.status;
    response.headers = reply.headers;
    response.body = reply.body;
    co_return ApiCallResponse::fromHttpResponse(response);
}
