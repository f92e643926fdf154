#pragma once

#include <QString>
#include <stdexcept>

// A record could not be read because a value has the wrong type (an id sent as a
// text, a flag as a number, a list element that is no record). No record is made.
class RecordTypeError : public std::runtime_error {
public:
    explicit RecordTypeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
