#pragma once

// The whole of a file, byte for byte ("" when it cannot be read).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace amort::testing {

inline std::string FileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace amort::testing
