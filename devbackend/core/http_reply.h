#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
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

    static HttpReply json(int status, const QJsonObject& o) {
        return {status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json", {}, {}};
    }
    static HttpReply json(int status, const QJsonArray& a) {
        return {status, QJsonDocument(a).toJson(QJsonDocument::Compact), "application/json", {}, {}};
    }
    static HttpReply empty(int status) { return {status, {}, "application/json", {}, {}}; }
    static HttpReply fromJsonText(int status, std::string json) { return {status, {}, "application/json", {}, std::move(json)}; }
};
