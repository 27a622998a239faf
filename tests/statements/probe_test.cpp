/*
 * Runs a statement program named by the environment on a fresh ledger company with
 * environment-given keys, then prints its screens, standard error, exit status, printed output and
 * events; skips unless both variables are set.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>
#include "statements/statements_run.h"

using namespace statements_test;

TEST(Probe, Run) {
  const char* keys = std::getenv("PROBE_KEYS");
  const char* program = std::getenv("PROBE_PROGRAM");
  if (!keys || !program) GTEST_SKIP();
  DataDir data(ledger_company());
  // PROBE_PAUSE and PROBE_ATTR count only by being set, so any value, even an empty one, turns the
  // option on.
  RunOptions o; o.snapshot_on_pause = std::getenv("PROBE_PAUSE") != nullptr; o.attributes = std::getenv("PROBE_ATTR") != nullptr;
  auto r = run_statement_program(program, data.path(), keys, o);
  std::cout << r.result.screens << r.result.stderr_text << "exit " << r.result.exit_status << "\n--- printed\n" << data.printed() << "--- events\n" << r.result.events;
}
