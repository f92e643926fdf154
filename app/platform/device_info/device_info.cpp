/*
 * Reads the maker's names from the firmware files Linux shows under /sys, through either an
 * installed object or a built-in one.
 */
#include "platform/device_info/device_info.h"

#include <QFile>

namespace {
DeviceInfo* installed = nullptr;

QString firmwareField(const char* name) {
    QFile file(QStringLiteral("/sys/class/dmi/id/") + QLatin1String(name));
    // A missing or unreadable file counts as an empty field.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}
}  // namespace

DeviceInfo& DeviceInfo::instance() {
    static DeviceInfo thisMachine;
    return installed ? *installed : thisMachine;
}

void DeviceInfo::install(DeviceInfo* info) { installed = info; }

std::optional<DeviceMaker> DeviceInfo::maker() const {
    DeviceMaker maker{firmwareField("sys_vendor"), firmwareField("board_vendor")};
    // One field is enough; the other may then be empty.
    if (maker.manufacturer.isEmpty() && maker.brand.isEmpty()) return std::nullopt;
    return maker;
}
