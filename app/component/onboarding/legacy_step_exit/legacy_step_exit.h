#pragma once

// The way on from the older onboarding steps: the reminder step in place of the page
// stack, sliding in from the right. Nothing happens without a router.
void goOnToReminderStep();
