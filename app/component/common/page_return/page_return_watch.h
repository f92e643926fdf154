#pragma once

#include <QMetaObject>
#include <QObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "kivo/nav/transition_info.h"

class AppRouter;

// A list page that opens another page and reads its data again once it is back on
// top: `watch`, called before the push, notes the router's depth and calls `back`
// once the stack is no deeper than that again. A second call while watching keeps
// the first watch.
class PageReturnWatch {
public:
    void watch(QObject* owner, AppRouter* router, std::function<void()> back);
    // Pushes the route (with a 300 ms transition of the kind, when given) on the current
    // router, watching for the way back first.
    void push(QObject* owner, const QString& route, const QList<std::pair<QString, QString>>& query,
              std::optional<TransitionInfo::Type> transition, std::function<void()> back);

private:
    int depth_ = -1;
    QMetaObject::Connection connection_;
};
