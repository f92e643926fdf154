#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

#include "event_loop.h"
#include "repositories/repository_stream.h"

using namespace std::chrono_literals;

// A stream that hands over from one source to another, as a watch moves from the
// backend to the local database, while the first source is still mapping a value.
TEST(RepositoryStreamTest, ANewSourceTakesOverWhileTheOldOneIsStillMapping) {
    StreamController<int> backend({.broadcast = true});
    StreamController<int> local({.broadcast = true});
    RepositoryStream<int>::Ptr handle;
    Stream<int> stream = RepositoryStream<int>::create([&](RepositoryStream<int>::Ptr out) -> QCoro::Task<void> {
        handle = out;
        std::function<QCoro::Task<std::optional<int>>(int)> slowRead = [](int v) -> QCoro::Task<std::optional<int>> {
            co_await QCoro::sleepFor(150ms);
            co_return v;
        };
        out->follow(backend.stream(), std::move(slowRead));
        co_return;
    });
    QList<int> seen;
    Subscription<int> sub = stream.listen([&](const int& v) { seen << v; });
    ASSERT_TRUE(waitUntil([&] { return handle != nullptr; }));

    backend.add(1);  // still being read when the local source takes over
    QCoreApplication::processEvents();
    handle->follow(local.stream());
    local.add(2);
    local.add(3);
    ASSERT_TRUE(waitUntil([&] { return seen.size() >= 2; }, 2000)) << "the new source's values come through";
    waitUntil([] { return false; }, 300);  // the old read has ended by now
    EXPECT_EQ(seen, (QList<int>{2, 3})) << "the old source's late value is not shown after the new one's";
    backend.add(4);
    waitUntil([] { return false; }, 50);
    EXPECT_EQ(seen.size(), 2);
}
