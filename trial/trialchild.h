#pragma once

// The child's side of a trial: the exercise window in a program of its own, the trial program,
// linked with the student's routine. It shows the window offscreen, types the count, presses
// Start, and tells its judge what the window showed on the report pipe the judge gave it. The judge
// (windowtrial.h) starts it count by count and never links the routine itself.

namespace trialchild {

// Runs one trial as the arguments ask (trialrequest::trialArguments); 2 after a line of usage when
// they ask none.
int run(int &argc, char **argv);

// Tells the judge what a sanitizer the routine was built with caught: its kind in the sanitizer's
// words, and the file and line of the routine it was caught at (null and 0 where unknown). Called
// from the sanitizer's report, just before the program ends.
void reportCaught(const char *kind, const char *file, unsigned line);

} // namespace trialchild
