/*
 * Hands out the installed review layer, or a function-local default while none is installed.
 */
#include "platform/in_app_review/in_app_review.h"

namespace {
InAppReview* installed = nullptr;
}

InAppReview& InAppReview::instance() {
    static InAppReview system;
    return installed ? *installed : system;
}

void InAppReview::install(InAppReview* review) { installed = review; }
