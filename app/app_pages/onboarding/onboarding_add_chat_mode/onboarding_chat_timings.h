#pragma once

#include "component/chat/chat_input/chat_timings.h"

// The tutorial's pauses, in milliseconds: the assistant "types" for a moment before each
// scripted message. Tests shorten them. The voice tick is the chat page's.
struct OnboardingChatTimings {
    int greetingLeadMs = 1000;   // before the first greeting row
    int messagePauseMs = 1500;   // an empty scripted row, then its message
    int scriptLeadMs = 2000;     // before the script after a logged entry
    int secondStepLeadMs = 1500; // before the script after the several-entries step
    int parseLimitMs = 60000;    // a parse call that has not answered by then failed
    ChatTimings voice;           // recordingTickMs: one second of a voice note

    // What a page made from now on starts with; tests shorten these before opening it.
    static OnboardingChatTimings& forNewPages() {
        static OnboardingChatTimings timings;
        return timings;
    }
};
