#pragma once

#include <stdexcept>
#include <string>

namespace amort {

// Ends the running action, call or timed step; the runtime's guard catches it and every other
// object goes on. Never shown to the user.
class CallEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that integer parse or float parse rejects.
class ParseFailure : public CallEnded {
public:
    using CallEnded::CallEnded;
};

// A lookup that found nothing, or a reference to an element that is not (or no longer) there.
class MissingObject : public CallEnded {
public:
    using CallEnded::CallEnded;
};

}  // namespace amort
