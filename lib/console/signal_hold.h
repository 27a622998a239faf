// Hang-up, terminate and interrupt wait while a change of the company's
// files runs (guarded_change.h): they are blocked when the change begins
// and act once it is committed or undone, so that a closed terminal never
// ends the program half-way through writing. While the program waits for
// the user inside such a change (a form between two of its writes), they
// act at once: the change's file is left behind and the next start puts
// the company back. Outside a change they act as always.
#pragma once

namespace console {

// Blocks the three signals; holds nest, and the last release lets those
// that came meanwhile act.
void hold_stop_signals();
void release_stop_signals();

// For the life of the object (a wait for a key), held signals act.
class StopSignalsWhileWaiting {
 public:
  StopSignalsWhileWaiting();
  ~StopSignalsWhileWaiting();
  StopSignalsWhileWaiting(const StopSignalsWhileWaiting&) = delete;
  StopSignalsWhileWaiting& operator=(const StopSignalsWhileWaiting&) = delete;

 private:
  bool opened_ = false;
};

}  // namespace console
