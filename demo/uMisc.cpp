/*
 * Chooses between two strings that the caller has already evaluated both.
 */
#include "demo/uMisc.hpp"

String IfThenElseStr(bool Condition, const String& IfTrue, const String& IfFalse) {
    return Condition ? IfTrue : IfFalse;
}
