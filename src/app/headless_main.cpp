#include <iostream>

#include "runner/HeadlessRunner.h"

// amortissements-headless: the app's screens with no window, driven by commands on standard input.
int main() {
    std::ios::sync_with_stdio(false);
    amort::HeadlessRunner runner;
    return runner.Run(std::cin, std::cout, std::cerr);
}
