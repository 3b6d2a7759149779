#pragma once
// A reference of registered classes, made from the registry itself so that
// it names every published property: each property's type, its default (the
// value a new component has, for classes a resource can create), its
// allowed values (enumeration and set members, the range of a narrow
// integer), then the class's events and published methods with the kinds
// of their arguments. Properties of sub-objects are listed under dotted
// names, as a resource sets them.

#include <iosfwd>
#include <vector>

#include "platform/streaming/Registry.hpp"

namespace streaming {

enum class TReferenceFormat { Text, Markdown };

void WriteReference(std::ostream& Out, const std::vector<const TClassInfo*>& Classes, TReferenceFormat Format);

}  // namespace streaming
