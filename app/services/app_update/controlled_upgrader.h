#pragma once

#include <optional>

#include "platform/app_upgrade/app_upgrader.h"

// The upgrade facility under the app's own update rules (AppUpdateConfig): blocked
// below the minimum version, and the prompt shown only when the facility would show it,
// the installed version is known and it is below the minimum or the prompt version.
class ControlledUpgrader : public AppUpgrader {
public:
    explicit ControlledUpgrader(Settings settings) : AppUpgrader(std::move(settings)) {}

    // Takes the minimum version from the rules, then looks up the latest release.
    QCoro::Task<void> initialize() override;

    bool blocked() const override;
    bool shouldDisplayUpgrade() const override;

    // The installed version, but only while the latest version is known too.
    std::optional<QString> _getCurrentVersion() const;
    static bool _isVersionLower(const QString& a, const QString& b);
};
