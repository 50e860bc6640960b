#pragma once

#include <string>

namespace amort {

// The readable name of a class, as the source spells it ("amort::WithInfos", "std::logic_error",
// "amort::(anonymous namespace)::Recorder"), from its mangled name (typeid(T).name()), for the
// runtime's reports. Names of classes outside any template and any function are read, which
// covers the behaviours and the exceptions the reports name; any other name (a template's
// instance, a local class, a built-in type) comes back as it is.
std::string TypeName(const char* mangled);

}  // namespace amort
