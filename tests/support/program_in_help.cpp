/*
 * Keeps a program paused inside its help. A shell script written into the run's directory as
 * readme records its environment and open descriptors, creates help_open and loops until help_done
 * appears. The constructor waits for help_open, throwing if the program ends first or 120 seconds
 * pass. finish creates help_done and waits for the program; the destructor does this when finish
 * was never called.
 */
#include "support/program_in_help.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"

namespace test_support {
namespace {

constexpr const char* kViewer =
    "#!/bin/sh\n"
    "# The help viewer of a test: notes what it was given, says it is open\n"
    "# and waits until the test lets it go.\n"
    "env > help_environment.txt\n"
    "for fd in /proc/$$/fd/*; do echo \"${fd##*/} -> $(readlink \"$fd\")\"; done > help_open_files.txt\n"
    ": > help_open\n"
    "while [ ! -e help_done ]; do sleep 0.01; done\n"
    "rm -f help_open help_done\n";

const ProgramRun& with_viewer(const ProgramRun& run) {
  const std::string viewer = run.directory + "/readme";
  write_file(viewer, kViewer);
  ::chmod(viewer.c_str(), 0755);
  return run;
}

}  // namespace

ProgramInHelp::ProgramInHelp(const ProgramRun& run) : directory_(run.directory), program_(with_viewer(run)) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!std::filesystem::exists(directory_ + "/help_open")) {
    if (program_.has_ended() || std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(run.program + " did not open its help");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

ProgramInHelp::~ProgramInHelp() {
  // The result is dropped; finished_ keeps finish from running twice.
  if (!finished_) static_cast<void>(finish());
}

std::string ProgramInHelp::help_environment() const { return read_file(directory_ + "/help_environment.txt"); }

std::string ProgramInHelp::help_open_files() const { return read_file(directory_ + "/help_open_files.txt"); }

ProgramResult ProgramInHelp::finish() {
  finished_ = true;
  write_file(directory_ + "/help_done", "");
  return program_.wait();
}

}  // namespace test_support
