/*
 * Holds one shared set of hooks, built on first use; reset assigns fresh defaults in place, so
 * references from instance stay valid.
 */
#include "startup/feature_hooks.h"

namespace {

FeatureHooks& installed() {
    static FeatureHooks hooks;
    return hooks;
}

}  // namespace

FeatureHooks& FeatureHooks::instance() {
    return installed();
}

void FeatureHooks::reset() {
    installed() = FeatureHooks{};
}
