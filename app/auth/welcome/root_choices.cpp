/*
 * Holds one process-wide set of choices; install replaces both functions together, and either may
 * be empty.
 */
#include "auth/welcome/root_choices.h"

namespace {

RootChoices& installed() {
    static RootChoices choices;
    return choices;
}

}  // namespace

const RootChoices& RootChoices::instance() { return installed(); }

void RootChoices::install(RootChoices choices) { installed() = std::move(choices); }
