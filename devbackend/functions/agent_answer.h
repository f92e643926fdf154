#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include "core/database.h"
#include "rest/rest_service.h"

// The stand-in for the streaming analysis agent: answers simple questions ("how much
// did I spend on food this month?") from the caller's own transactions.
class AgentAnswer {
public:
    explicit AgentAnswer(RestService& rest) : rest_(rest) {}

    // Runs as the caller (rows are read under their row-level rules).
    QString answer(const QJsonObject& request);

private:
    RestService& rest_;
};
