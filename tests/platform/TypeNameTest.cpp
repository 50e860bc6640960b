// The names the runtime's reports give classes: as the C++ ABI's demangler reads them, for the
// names of classes outside templates and functions; any other name unread.
#include "platform/TypeName.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/Failures.h"
#include "platform/World.h"

namespace amort {

struct TopLevelOfAmort {};
namespace plan::words {
struct Deep {
    struct Inner {};
};
}  // namespace plan::words

namespace {
struct Hidden {};
template <typename T>
struct Box {};
}  // namespace

}  // namespace amort

struct OutsideAnyNamespace {};

namespace amort {
namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

TEST(TypeName, ReadsClassesAsTheAbisDemanglerDoes) {
    struct Case {
        const std::type_info& type;
        std::string readable;
    };
    const std::vector<Case> cases = {
        {typeid(std::logic_error), "std::logic_error"},
        {typeid(std::out_of_range), "std::out_of_range"},
        {typeid(std::bad_alloc), "std::bad_alloc"},
        {typeid(std::runtime_error), "std::runtime_error"},
        {typeid(ParseFailure), "amort::ParseFailure"},
        {typeid(MissingObject), "amort::MissingObject"},
        {typeid(World), "amort::World"},
        {typeid(TopLevelOfAmort), "amort::TopLevelOfAmort"},
        {typeid(plan::words::Deep::Inner), "amort::plan::words::Deep::Inner"},
        {typeid(Hidden), "amort::(anonymous namespace)::Hidden"},
        {typeid(OutsideAnyNamespace), "OutsideAnyNamespace"},
        // The standard library's own namespace differs between libraries (std::__2 under libc++).
        {typeid(std::bad_variant_access), Demangled(typeid(std::bad_variant_access).name())},
        {typeid(std::system_error), Demangled(typeid(std::system_error).name())},
    };
    for (const Case& c : cases) {
        const char* mangled = c.type.name();
        EXPECT_EQ(TypeName(mangled), c.readable) << mangled;
        EXPECT_EQ(TypeName(mangled), Demangled(mangled)) << mangled;
    }
}

TEST(TypeName, LeavesEveryOtherNameAsItIs) {
    struct Local {};
    const std::vector<std::string> names = {
        typeid(Box<int>).name(),
        typeid(Local).name(),
        typeid(int).name(),
        typeid(int*).name(),
        // Not names a compiler writes: cut short, lengths past the end or of nothing, trailing
        // text.
        "",
        "N",
        "N5amort",
        "N5amort5WorldEx",
        "5Worl",
        "0",
        "St",
        "NStE",
        "5World5World",
        "99999999999999999999999999Thing",
    };
    for (const std::string& name : names) {
        EXPECT_EQ(TypeName(name.c_str()), name) << name;
    }
}

}  // namespace
}  // namespace amort
