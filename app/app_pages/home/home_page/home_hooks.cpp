/*
 * Keeps one set of hooks for the process, made at first use; reset() destroys it, so earlier
 * references from instance() dangle.
 */
#include "app_pages/home/home_page/home_hooks.h"

#include <memory>

namespace {

std::unique_ptr<HomeHooks>& slot() {
    static std::unique_ptr<HomeHooks> hooks = std::make_unique<HomeHooks>();
    return hooks;
}

}  // namespace

HomeHooks& HomeHooks::instance() { return *slot(); }

void HomeHooks::reset() { slot() = std::make_unique<HomeHooks>(); }
