#pragma once

#include <QString>
#include <optional>

// Who made the device, as the device itself reports it.
struct DeviceMaker {
    QString manufacturer;
    QString brand;
};

// The device's own description of its maker. On this desktop that is the firmware's
// vendor fields (the system's and the board's); a machine that reports neither answers
// nothing. A test installs its own answer.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    static DeviceInfo& instance();
    // Installs a device description (nullptr: this machine's again); not owned.
    static void install(DeviceInfo* info);

    virtual std::optional<DeviceMaker> maker() const;
};
