#pragma once

#include "backend/api_requests/api_streaming.h"
#include "kivo/util/ff_uploaded_file.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

enum class ApiCallType { GET, POST, DELETE, PUT, PATCH };
enum class BodyType { JSON, TEXT, X_WWW_FORM_URL_ENCODED, MULTIPART, NONE };

// The complete reply of a call that was not streamed.
struct HttpResponse {
    int statusCode = 0;
    QMap<QString, QString> headers;
    QByteArray body;
};

// The open reply of a streamed call. Its body is read as server-sent events once
// someone listens; destroying it or cancelling the listener stops reading.
class StreamedResponse {
public:
    explicit StreamedResponse(QNetworkReply* reply);
    ~StreamedResponse();
    StreamedResponse(const StreamedResponse&) = delete;
    StreamedResponse& operator=(const StreamedResponse&) = delete;

    // The event blocks of the body, one listener only. An idle limit above zero makes
    // the stream fail when no bytes arrive for that long.
    Stream<ResponseStreamMessage> messages(int idleLimitMs = 0);

private:
    // Gone with the backend client that sent it, should that go first.
    QPointer<QNetworkReply> reply_;
    ServerSentEventReader reader_;
    std::unique_ptr<QObject> context_;
};

// The outcome of one call; a call never throws. A streamed call that succeeded keeps
// its open reply in streamedResponse; one refused with another status comes back whole
// in response and jsonBody, as a plain call does.
struct ApiCallResponse {
    QJsonValue jsonBody;
    QMap<QString, QString> headers;
    int statusCode = -1;
    std::optional<HttpResponse> response;
    std::shared_ptr<StreamedResponse> streamedResponse;
    std::exception_ptr exception;

    bool succeeded() const { return statusCode >= 200 && statusCode <= 299; }
    // A refused call's reason as the backend writes it, {"code", "message", ...}; empty
    // when the body carries none.
    QString errorCode() const;
    QString errorMessage() const;
    static ApiCallResponse fromHttpResponse(const HttpResponse& response);
    static ApiCallResponse failure(std::exception_ptr error);
};

// One parameter value: text, number, truth value, null, or files to upload.
using ApiParam = std::variant<std::monostate, QString, qint64, double, bool, FFUploadedFile, QList<FFUploadedFile>>;
using ApiHeaders = QList<QPair<QString, QString>>;
using ApiParams = QList<QPair<QString, ApiParam>>;

// Calls to backend functions and other addresses, sent through the backend client's
// network stack exactly as built here (the call's own headers, no others). A time-out
// above zero ends a plain call that gets no bytes for that long as a transport failure.
class ApiManager {
public:
    static ApiManager& instance();

    QCoro::Task<ApiCallResponse> makeApiCall(const QString& callName, QString apiUrl, ApiCallType callType,
                                             ApiHeaders headers = {}, ApiParams params = {},
                                             std::optional<QString> body = std::nullopt,
                                             std::optional<BodyType> bodyType = std::nullopt, bool streaming = false,
                                             int timeoutMs = 0);

    // "a=1&b=x%20y", encoded as URI components.
    static QString asQueryParams(const ApiParams& params);
    static QString paramText(const ApiParam& value);
    static bool isFile(const ApiParam& value);

private:
    ApiManager() = default;
    QCoro::Task<ApiCallResponse> send(QByteArray method, QString url, ApiHeaders headers, ApiParams params,
                                      std::optional<QString> body, std::optional<BodyType> bodyType, bool streaming,
                                      int timeoutMs);
};
