#pragma once

#include <mutex>
#include <optional>

// How the stand-in agent spaces its events, for the tests of a streaming client: a
// pause before every event after the first, one long stall after some deltas, or an
// "error" event in place of a delta. Set through the admin endpoint for the next calls.
class AgentPacing {
public:
    struct Plan {
        int gapMs = 0;
        int stallAfterDeltas = -1;  // -1: no stall
        int stallMs = 0;
        int errorAfterDeltas = -1;  // -1: no error event; 0: before the first delta
        int times = 1;              // how many calls it paces; -1: until replaced
    };

    void set(const Plan& plan);
    // The plan for one call, counting it as used.
    std::optional<Plan> take();

private:
    std::mutex mutex_;
    std::optional<Plan> plan_;
};
