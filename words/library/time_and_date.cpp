// `time&date`: the local date and time.
#include "words/library/time_and_date.h"

#include <ctime>

#include "core/interpreter.h"

namespace forth::words {

// ( -- sec min hour day month year ) the local date and time.
void TimeAndDate(Interpreter& in) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  in.PushData(local.tm_sec);
  in.PushData(local.tm_min);
  in.PushData(local.tm_hour);
  in.PushData(local.tm_mday);
  in.PushData(local.tm_mon + 1);
  in.PushData(local.tm_year + 1900);
}

}  // namespace forth::words
