#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a service answers, before the HTTP layer writes it out.
struct HttpReply {
    int status = 200;
    QByteArray body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // A large body already written as JSON text; handed to the HTTP layer without a copy.
    std::string jsonText;
    // A body sent on in pieces while the rest is still being written. `write` gives each
    // piece to the client and reports whether it still listens; the producer returns
    // whether it finished, and a reply that did not finish ends without its last chunk.
    using PieceWriter = std::function<bool(std::string_view piece)>;
    std::function<bool(const PieceWriter& write)> stream = {};

    static HttpReply json(int status, const QJsonObject& o) {
        return {status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json", {}, {}};
    }
    static HttpReply json(int status, const QJsonArray& a) {
        return {status, QJsonDocument(a).toJson(QJsonDocument::Compact), "application/json", {}, {}};
    }
    static HttpReply empty(int status) { return {status, {}, "application/json", {}, {}}; }
    static HttpReply fromJsonText(int status, std::string json) { return {status, {}, "application/json", {}, std::move(json)}; }
    static HttpReply streamedJson(int status, std::function<bool(const PieceWriter&)> produce) {
        return {status, {}, "application/json", {}, {}, std::move(produce)};
    }
};
