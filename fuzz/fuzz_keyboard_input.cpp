// The sale-result exercice (KeyboardInput.Verification on Exercice1) with arbitrary field texts.
#include "support/KeyboardInputTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto target = amort::fuzz::KeyboardInputTarget(false);
    return amort::fuzz::RunExercise(target, data, size);
}
