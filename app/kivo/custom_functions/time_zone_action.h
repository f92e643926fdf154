#pragma once

#include <QString>

// The device's time-zone name as the platform reports it (an IANA name such as
// "Europe/Paris"); "UTC" when it cannot be read.
QString getTimeZoneAction();
