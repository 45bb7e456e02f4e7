// Names and descriptions of runs.
#include "tests/differential/run_record.h"

#include <cstring>

namespace differ {

const char* EngineName(Engine engine) { return engine == Engine::kReference ? "reference" : "fast"; }

// The switch has no default, so a new ending needs its own case or the text starts empty. The code
// field is read only for a signal or an early exit.
std::string DescribeEnding(const RunRecord& record) {
  std::string text;
  switch (record.ending) {
    case Ending::kFinished:
      text = "finished";
      break;
    case Ending::kTimedOut:
      text = "ran out of its time budget";
      break;
    case Ending::kNotStopped:
      text = "was not stopped by the interrupt and was killed";
      break;
    case Ending::kTooMuchOutput:
      text = "wrote more output than a record keeps";
      break;
    case Ending::kSignal:
      text = "crashed with signal " + std::to_string(record.code) + " (" + strsignal(record.code) + ")";
      break;
    case Ending::kExited:
      text = "exited with status " + std::to_string(record.code) + " before the run was over";
      break;
  }
  // One clause per status, in recorded order: a finished run with status 3 reads "finished, asked
  // to end the program with status 3".
  for (int status : record.end_statuses) text += ", asked to end the program with status " + std::to_string(status);
  return text;
}

bool Discarded(const RunRecord& record) {
  // Crashes and early exits are left out, so they still count as comparable results.
  return record.ending == Ending::kTimedOut || record.ending == Ending::kNotStopped ||
         record.ending == Ending::kTooMuchOutput;
}

}  // namespace differ
