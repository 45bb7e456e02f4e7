// What one run of a program on one engine showed: how it ended, the console text, the
// files the interpreter wrote and the exit statuses it asked for.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace differ {

enum class Engine { kReference, kFast };

enum class Ending {
  kFinished,       // every line ran, or the program asked to end
  kTimedOut,       // the budget ran out and the interrupt stopped it
  kNotStopped,     // the interrupt did not stop it either: killed
  kTooMuchOutput,  // stopped after writing more than the record keeps
  kSignal,         // the process died of a signal (code)
  kExited,         // the process ended before the run was over (code: its status)
};

struct RunRecord {
  Ending ending = Ending::kFinished;
  int code = 0;
  std::string console;
  // By name; the trace file's name, which holds the start time, is kTraceName.
  std::map<std::string, std::string> files;
  std::vector<int> end_statuses;
  // What the process wrote to standard error (sanitizer reports): shown, not compared.
  std::string error_output;
};

inline const char* const kTraceName = "InterpTrace<seconds>.txt";

const char* EngineName(Engine engine);
std::string DescribeEnding(const RunRecord& record);
// A run whose output depends on timing: it is not compared.
bool Discarded(const RunRecord& record);

}  // namespace differ
