#pragma once

// The process-wide count that tells the home page when to show badge celebrations
// again: 0 at start, raised whenever new awards may be waiting (an entry that touches
// savings or debts is written).
int milestoneGeneration();
void raiseMilestoneGeneration();
