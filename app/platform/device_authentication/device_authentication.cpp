#include "platform/device_authentication/device_authentication.h"

namespace {
std::unique_ptr<DeviceAuthentication>& slot() {
    static std::unique_ptr<DeviceAuthentication> authentication;
    return authentication;
}
}  // namespace

DeviceAuthentication& DeviceAuthentication::instance() {
    if (!slot()) slot() = std::make_unique<DeviceAuthentication>();
    return *slot();
}

void DeviceAuthentication::install(std::unique_ptr<DeviceAuthentication> authentication) {
    slot() = std::move(authentication);
}

QCoro::Task<bool> DeviceAuthentication::isSupported() { co_return false; }

QCoro::Task<bool> DeviceAuthentication::authenticate(QString) { co_return false; }
