#pragma once

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>
#include <stdexcept>

// The device's own check of who holds it (biometrics with the passcode as fallback).
// authenticate gives true only when the user passed the check; a refusal or a cancel
// gives false. A fault of the facility itself is thrown as DeviceAuthenticationError.
//
// This desktop has no such facility reachable without a prompt of its own: the Linux
// layer reports itself unsupported, so a locked wallet stays locked here. Tests install
// a double that answers as they need.
class DeviceAuthentication {
public:
    virtual ~DeviceAuthentication() = default;

    static DeviceAuthentication& instance();
    // nullptr: the platform's own layer again.
    static void install(std::unique_ptr<DeviceAuthentication> authentication);

    virtual QCoro::Task<bool> isSupported();
    virtual QCoro::Task<bool> authenticate(QString reason);
};

// The facility failed (not a refusal by the user).
class DeviceAuthenticationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
