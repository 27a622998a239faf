// Stands in for a program of the suite in the menu program's tests: it
// appends its arguments, argument 0 included, as one line to the file
// "ARGUMENTS.LOG" of its current directory, separated by '|', and ends
// with exit code 0.
#include <cstdio>

int main(int argc, char** argv) {
  std::FILE* log = std::fopen("ARGUMENTS.LOG", "a");
  if (!log) return 1;
  for (int i = 0; i < argc; ++i) std::fprintf(log, "%s%s", i ? "|" : "", argv[i]);
  std::fprintf(log, "\n");
  return std::fclose(log) == 0 ? 0 : 1;
}
