#pragma once

#include <memory>

#include "backend_http.h"
#include "tcp_relay.h"

// A fixture's dovra-backend that the app reaches through a relay, so a test can stop the
// process (killed by its pid, as a crash or a pulled plug ends it) and start it again
// over the same database: the backend then listens on another port, and the relay
// forwards there while the app keeps the address it started with.
template <class Base>
class RestartableBackend : public Base {
protected:
    QString appBackendUrl() override {
        if (!relay_) {
            relay_ = std::make_unique<TcpRelay>(quint16(this->backend.port()));
            if (!relay_->listen()) ADD_FAILURE() << "the relay cannot listen";
        }
        return relay_->baseUrl();
    }
    void TearDown() override {
        Base::TearDown();
        relay_.reset();
    }

    void stopBackend() { this->backend.kill(); }
    // True once the backend listens again and the relay leads to it.
    bool startBackendAgain() {
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", Base::kAdminToken);
        const bool started = this->backend.start(this->backendArguments());
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        if (!started) return false;
        relay_->retarget(quint16(this->backend.port()));
        this->http = std::make_unique<BackendHttp>(this->backend);
        return true;
    }

private:
    std::unique_ptr<TcpRelay> relay_;
};
