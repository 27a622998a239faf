/*
 * Blocks hang-up, terminate and interrupt under a nesting count: the first hold saves the prior
 * mask, and the last release restores it. StopSignalsWhileWaiting unblocks them again for its
 * lifetime inside a hold.
 */
#include "console/signal_hold.h"

#include <signal.h>

namespace console {
namespace {

int holds = 0;
sigset_t before_hold;

sigset_t stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

void hold_stop_signals() {
  if (holds++ > 0) return;
  const sigset_t set = stop_signals();
  sigprocmask(SIG_BLOCK, &set, &before_hold);
}

void release_stop_signals() {
  // An unmatched release is ignored, so holds never drops below zero.
  if (holds == 0 || --holds > 0) return;
  sigprocmask(SIG_SETMASK, &before_hold, nullptr);
}

StopSignalsWhileWaiting::StopSignalsWhileWaiting() {
  if (holds == 0) return;
  opened_ = true;
  sigprocmask(SIG_SETMASK, &before_hold, nullptr);
}

StopSignalsWhileWaiting::~StopSignalsWhileWaiting() {
  if (!opened_) return;
  const sigset_t set = stop_signals();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace console
