/*
 * Turns a network URL into local-file state that QML can bind to. setUrl() resets the state at
 * once, then a background task asks ImageCache for the file and publishes the outcome. A
 * generation counter ties that outcome to the newest URL.
 */
#include "platform/image_cache/cached_image_source.h"

#include <QPointer>

#include "kivo/util/async.h"
#include "platform/image_cache/image_cache.h"

void CachedImageSource::setUrl(const QUrl& url) {
    if (url == url_) return;
    url_ = url;
    localSource_.clear();
    failed_ = url.isEmpty();
    const int generation = ++generation_;
    emit urlChanged();
    emit stateChanged();
    if (url.isEmpty()) return;
    // Captures nothing: the coroutine can outlive this call, so it works on its own copies of the
    // parameters.
    auto run = [](QPointer<CachedImageSource> self, QUrl url, int generation) -> QCoro::Task<void> {
        const std::optional<QString> file = co_await ImageCache::instance().fetch(url);
        // A later URL has taken this one's place, or the image is gone.
        if (!self || self->generation_ != generation) co_return;
        self->failed_ = !file;
        if (file) self->localSource_ = QUrl::fromLocalFile(*file);
        emit self->stateChanged();
    };
    startTask(run(this, url, generation), QStringLiteral("[ImageCache]"));
}
