// Which built-in handler the engines run as which inline operation. The table that says so
// names the handlers of the word families, so it lives with the word set above the core,
// which installs its lookup here before it registers its words; the core asks whenever it
// meets a handler (a word being registered, the does-part of a created word compiled).
#pragma once

#include "core/forward.h"
#include "core/word.h"

namespace forth {

using InlineOpLookup = InlineOp (*)(Handler handler);

// Makes lookup the one InlineOpOf asks from now on, in every thread (the word set's table is
// the same for every interpreter, so installing it again changes nothing).
void InstallInlineOpLookup(InlineOpLookup lookup);
// The inline operation of handler; InlineOp::kNone when it has none or nothing is installed.
InlineOp InlineOpOf(Handler handler);

}  // namespace forth
