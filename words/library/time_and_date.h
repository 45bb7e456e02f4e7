// `time&date`.
#pragma once

#include "core/forward.h"

namespace forth::words {

void TimeAndDate(Interpreter&);

}  // namespace forth::words
