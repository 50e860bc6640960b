#include <unistd.h>

#include <iostream>

#include "runner/HeadlessRunner.h"
#include "runner/ScriptInput.h"

// amortissements-headless: the app's screens with no window, driven by commands on standard input.
int main() {
    std::ios::sync_with_stdio(false);
    // Standard input read directly, so a read error ends the run as one instead of as its end.
    amort::DescriptorInput input(STDIN_FILENO, /*owned=*/false);
    std::istream commands(&input);
    amort::HeadlessRunner runner;
    return runner.Run(commands, std::cout, std::cerr);
}
