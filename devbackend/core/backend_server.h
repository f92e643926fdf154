#pragma once

#include <memory>

#include "core/backend_settings.h"

// The whole backend on one HTTP server: routes each path to its service, writes the
// request log and turns failures into the backend's error replies.
class BackendServer {
public:
    explicit BackendServer(BackendSettings settings);
    ~BackendServer();

    // The project's anonymous key (needs the database only for its secret).
    QString anonKey() const;
    void seedDemo();
    // Serves until stop(); false when the port cannot be bound (it says why).
    bool run();
    // Stops accepting, ends the open streams and lets the requests in progress finish,
    // so that run() returns at once; from any thread, also before run().
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
