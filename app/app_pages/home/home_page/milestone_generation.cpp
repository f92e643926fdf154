/*
 * Counts in an atomic, so concurrent raises are not lost.
 */
#include "app_pages/home/home_page/milestone_generation.h"

#include <atomic>

namespace {
std::atomic<int> generation{0};
}

int milestoneGeneration() { return generation.load(); }
void raiseMilestoneGeneration() { ++generation; }
