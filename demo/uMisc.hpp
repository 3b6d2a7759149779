#pragma once
#include "platform/Classes.hpp"

// IfTrue when Condition holds, otherwise IfFalse.
String IfThenElseStr(bool Condition, const String& IfTrue, const String& IfFalse);
