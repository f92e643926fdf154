/*
 * Keeps one process-wide set of hooks; reset assigns over it, so held references stay valid.
 */
#include "shell_hooks.h"

namespace {

ShellHooks& installed() {
    static ShellHooks hooks;
    return hooks;
}

}  // namespace

ShellHooks& ShellHooks::instance() {
    return installed();
}

void ShellHooks::reset() {
    installed() = ShellHooks{};
}
