/*
 * Holds the single StartupHooks object, built on first use and overwritten in place by reset.
 */
#include "startup/startup_hooks.h"

namespace {

StartupHooks& installed() {
    static StartupHooks hooks;
    return hooks;
}

}  // namespace

StartupHooks& StartupHooks::instance() {
    return installed();
}

void StartupHooks::reset() {
    installed() = StartupHooks{};
}
