// Instances and member access: making and releasing instances, reaching members through
// a class name or a class description, and the run-times of class and instance words.
#pragma once

#include "core/forward.h"

namespace forth::words {

// ( -- addr ) class name: a new instance, constructed.
void New(Interpreter&);
// ( addr -- ) runs the destructors of an instance and releases it.
void Delete(Interpreter&);
// Interpreting ( addr -- ... ), compiling ( -- ); class name, member name.
void Arrow(Interpreter&);
// Interpreting ( cd addr -- ... ), compiling ( cd -- ); member name.
void MinusColon(Interpreter&);
// ( cd -- addr ) the current instance of the class.
void This(Interpreter&);
// ( cd -- ) instance name: run-time of a class word; defines a constructed instance.
void RunClassWord(Interpreter&);
// Interpreting ( cd addr -- cd addr ), compiling ( cd addr -- cd ): run-time of an
// instance word.
void RunInstanceWord(Interpreter&);

}  // namespace forth::words
