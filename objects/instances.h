// Instances and member access: making and releasing instances, reaching members through
// a class name or a class description, and the run-times of class and instance words.
#pragma once

#include "core/forward.h"

namespace forth {

// ( -- addr ) class name: a new instance, constructed.
void L_NewClass(Interpreter&);
// ( addr -- ) runs the destructors of an instance and releases it.
void Delete(Interpreter&);
// Interpreting ( addr -- ... ), compiling ( -- ); class name, member name.
void Arrow(Interpreter&);
// Interpreting ( cd addr -- ... ), compiling ( cd -- ); member name.
void L_DashDot(Interpreter&);
// ( cd -- addr ) the current instance of the class.
void This(Interpreter&);
// ( cd -- ) instance name: run-time of a class word; defines a constructed instance.
void L_MakeClass(Interpreter&);
// Interpreting ( cd addr -- cd addr ), compiling ( cd addr -- cd ): run-time of an
// instance word.
void L_InstanceRef(Interpreter&);

}  // namespace forth
