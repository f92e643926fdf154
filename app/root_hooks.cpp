/*
 * Holds one process-wide set of hooks, built on first use and overwritten in place by reset().
 */
#include "root_hooks.h"

namespace {

RootHooks& installed() {
    static RootHooks hooks;
    return hooks;
}

}  // namespace

RootHooks& RootHooks::instance() {
    return installed();
}

void RootHooks::reset() {
    installed() = RootHooks{};
}
