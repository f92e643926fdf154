#pragma once

#include <QString>
#include <exception>

// What a caught failure says, for a log line: its message, or "unknown error" for a
// thrown value that is no exception (and for none at all).
inline QString exceptionText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}
