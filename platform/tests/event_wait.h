#pragma once
// How long a test waits for an event that must come: another process
// starting, painting, answering or ending, a window showing or going, a
// timer's work done. The waits return as soon as the event is there, so the
// length costs a passing test nothing; it is minutes beyond what the event
// takes on a slow, busy machine, so that only an event that never comes fails
// the test. A wait that checks that something does NOT happen keeps its own
// short window instead.
namespace ts::test {

inline constexpr unsigned long kEventWaitMs = 60000;

}  // namespace ts::test
