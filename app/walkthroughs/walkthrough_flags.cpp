/*
 * Keeps one pair of flags per process; reset overwrites it in place.
 */
#include "walkthroughs/walkthrough_flags.h"

WalkthroughFlags& WalkthroughFlags::instance() {
    static WalkthroughFlags flags;
    return flags;
}

void WalkthroughFlags::reset() { instance() = WalkthroughFlags{}; }
