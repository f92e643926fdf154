#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

class AppRouter;

// A list page that opens another page and reads its data again once it is back on
// top: `watch`, called before the push, notes the router's depth and calls `back`
// once the stack is no deeper than that again. A second call while watching keeps
// the first watch.
class PageReturnWatch {
public:
    void watch(QObject* owner, AppRouter* router, std::function<void()> back);

private:
    int depth_ = -1;
    QMetaObject::Connection connection_;
};
