#pragma once

// The chat's waits and time limits, in milliseconds: the chat page's, of which the
// tutorial takes the voice tick. Tests shorten them to drive the time-outs without
// waiting them out.
struct ChatTimings {
    int backendReadLimitMs = 5000;  // categories and subcategories, then the local database
    int rowInsertLimitMs = 20000;   // each chat row of a typed send
    int parseLimitMs = 30000;       // the parse call; running out counts as status 408
    int greetingDelayMs = 800;
    int prefillDataWaitMs = 25000;
    int prefillDataStepMs = 100;
    int prefillButtonWaitMs = 5000;
    int prefillButtonStepMs = 50;
    int chatFetchLimitMs = 5000;  // a chat history fetch, then the last rows are shown
    int chatRetryBaseMs = 1000;   // retries after 1, 2 and 4 times this
    int agentIdleLimitMs = 60000;  // the analysis agent's stream without an event
    int recordingTickMs = 1000;   // one second of a voice note
};
