/*
 * Splits the query at "&" and at the first "=" before decoding, so an encoded "%26" or "%3D" stays
 * part of its name or value. Repeated names are all kept.
 */
#include "core/query_string.h"

#include <QByteArray>

namespace {

std::string decode(const std::string& text) { return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString(); }

}  // namespace

std::multimap<std::string, std::string> parseQueryString(const std::string& target) {
    std::multimap<std::string, std::string> params;
    const auto question = target.find('?');
    if (question == std::string::npos) return params;
    size_t start = question + 1;
    // At the end of the target, end + 1 passes its size and stops the loop.
    while (start <= target.size()) {
        size_t end = target.find('&', start);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(start, end - start);
        if (!pair.empty()) {
            // "a=1&b&c=x=y" gives a "1", b an empty value and c "x=y".
            const auto eq = pair.find('=');
            if (eq == std::string::npos) params.emplace(decode(pair), std::string());
            else params.emplace(decode(pair.substr(0, eq)), decode(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return params;
}
