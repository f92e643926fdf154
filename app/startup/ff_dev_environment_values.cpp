/*
 * Opens the environment asset and parses it as JSON only to learn whether that works; the parsed
 * document is dropped and a problem ends as one log line.
 */
#include "startup/ff_dev_environment_values.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include "kivo/util/log.h"

FFDevEnvironmentValues& FFDevEnvironmentValues::instance() {
    static FFDevEnvironmentValues values;
    return values;
}

QCoro::Task<void> FFDevEnvironmentValues::initialize() {
    QFile file(assetPath);
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        QJsonParseError parse;
        // Malformed JSON is reported through parse, not by an exception.
        QJsonDocument::fromJson(file.readAll(), &parse);
        if (parse.error != QJsonParseError::NoError) error = parse.errorString();
    }
    if (!error.isEmpty()) qInfo().noquote() << QStringLiteral("Error loading environment values: ") + error;
    // Nothing is awaited above; this co_return is what makes the function a coroutine.
    co_return;
}
