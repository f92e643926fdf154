/*
 * Looks up values in a JSON document by a small JSONPath dialect. parsePath() turns the path into
 * a list of steps, and getJsonField() runs them in order through apply(), each step mapping the
 * nodes matched so far to the next set. A step that doesn't fit a node drops it without an error,
 * so a path that matches nothing ends with an empty set.
 */
#include "kivo/util/json_path.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include "kivo/util/log.h"

namespace {

// One move down the document. key is used by Key and DeepKey, index by Index; Wildcard needs
// neither.
struct Step {
    enum Kind { Key, Index, Wildcard, DeepKey } kind;
    QString key;
    int index = 0;
};

// The characters a name may have after a dot. A key with others, such as a space, has to be
// written in brackets and quotes: $['first name'].
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'$'; }

// Splits "$.a['b'][0][*]..c" into steps; none when the path is not of that form.
std::optional<QList<Step>> parsePath(const QString& path) {
    if (!path.startsWith(u'$')) return std::nullopt;
    QList<Step> steps;
    qsizetype i = 1;
    const qsizetype n = path.size();
    auto readName = [&]() {
        const qsizetype start = i;
        while (i < n && isNameChar(path[i])) ++i;
        return path.mid(start, i - start);
    };
    while (i < n) {
        // Tested before the single dot, which would otherwise take the first of the two and then
        // fail on an empty name.
        if (path.mid(i, 2) == u"..") {
            i += 2;
            const QString name = readName();
            if (name.isEmpty()) return std::nullopt;
            steps.append(Step{Step::DeepKey, name});
        } else if (path[i] == u'.') {
            ++i;
            if (i < n && path[i] == u'*') {
                ++i;
                steps.append(Step{Step::Wildcard, {}});
                continue;
            }
            const QString name = readName();
            if (name.isEmpty()) return std::nullopt;
            steps.append(Step{Step::Key, name});
        } else if (path[i] == u'[') {
            // The bracket ends at the first ']', even inside quotes, so a quoted key cannot
            // contain that character.
            const qsizetype close = path.indexOf(u']', i);
            if (close < 0) return std::nullopt;
            const QString inside = path.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            if (inside == u"*") {
                steps.append(Step{Step::Wildcard, {}});
            } else if (inside.size() >= 2 && (inside.front() == u'\'' || inside.front() == u'"') &&
                       inside.back() == inside.front()) {
                // The text between the quotes is taken as it stands, with no escapes. Unlike a
                // name after a dot it may be empty.
                steps.append(Step{Step::Key, inside.mid(1, inside.size() - 2)});
            } else {
                bool ok = false;
                const int index = inside.toInt(&ok);
                if (!ok) return std::nullopt;
                steps.append(Step{Step::Index, {}, index});
            }
        } else {
            return std::nullopt;
        }
    }
    return steps;
}

// Collects the values under key at every depth, a match before those nested in it. The search goes
// on inside a match: for key "a", {"a":{"a":1}} gives {"a":1} and then 1.
void collectDeep(const QJsonValue& node, const QString& key, QList<QJsonValue>& out) {
    if (node.isObject()) {
        const QJsonObject object = node.toObject();
        if (object.contains(key)) out.append(object.value(key));
        for (auto it = object.begin(); it != object.end(); ++it) collectDeep(it.value(), key, out);
    } else if (node.isArray()) {
        for (const QJsonValue& item : node.toArray()) collectDeep(item, key, out);
    }
}

QList<QJsonValue> apply(const Step& step, const QList<QJsonValue>& nodes) {
    QList<QJsonValue> next;
    for (const QJsonValue& node : nodes) {
        switch (step.kind) {
        case Step::Key:
            if (node.isObject() && node.toObject().contains(step.key)) next.append(node.toObject().value(step.key));
            break;
        case Step::Index:
            if (node.isArray()) {
                const QJsonArray array = node.toArray();
                // A negative index counts from the end: in an array of 3, -1 becomes 2, the last
                // item. -4 becomes -1, still out of range, and matches nothing.
                const qsizetype index = step.index < 0 ? array.size() + step.index : step.index;
                if (index >= 0 && index < array.size()) next.append(array.at(index));
            }
            break;
        case Step::Wildcard:
            if (node.isArray()) {
                for (const QJsonValue& item : node.toArray()) next.append(item);
            } else if (node.isObject()) {
                // The values come in QJsonObject's sorted key order, not in the order of the
                // source text.
                const QJsonObject object = node.toObject();
                for (auto it = object.begin(); it != object.end(); ++it) next.append(it.value());
            }
            break;
        case Step::DeepKey: collectDeep(node, step.key, next); break;
        }
    }
    return next;
}

}  // namespace

// An unusable path is logged and gives none; a path without a match gives none silently. A match
// whose value is JSON null is still a result, so callers must tell it from none.
std::optional<QJsonValue> getJsonField(const QJsonValue& json, const QString& path, bool isForList) {
    const std::optional<QList<Step>> steps = parsePath(path.trimmed());
    if (!steps) {
        logLine(QStringLiteral("[json]"), QStringLiteral("not a JSON path: \"%1\"").arg(path.left(80)));
        return std::nullopt;
    }
    // The search starts from the whole document, so the path "$", which has no steps, returns json
    // itself.
    QList<QJsonValue> matches{json};
    for (const Step& step : *steps) matches = apply(step, matches);
    if (matches.isEmpty()) return std::nullopt;
    if (matches.size() == 1) {
        const QJsonValue& match = matches.front();
        // The shape depends on the number of matches: $.a[*].b over one item gives the bare value,
        // over two an array. isForList evens this out by wrapping a single match, unless that
        // match is already an array.
        if (!isForList || match.isArray()) return match;
        return QJsonArray{match};
    }
    // Several matches become an array with or without isForList. Matches that are arrays
    // themselves are nested, not joined: [1] and [2] give [[1],[2]].
    QJsonArray all;
    for (const QJsonValue& match : matches) all.append(match);
    return all;
}
