#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace amort {

// Reading a command script: lines of bounded length, and a read error told apart from the end of
// the input, so a script that cannot be read never passes for a shorter one that ran.

// The longest line a script may hold (its line feed not counted).
inline constexpr std::size_t kMaxScriptLine = std::size_t{1} << 20;

enum class LineRead {
    Line,     // `line` holds the next line
    End,      // no more input
    TooLong,  // the line goes on past kMaxScriptLine; nothing more of it was read
    Failed,   // the input could not be read; `error` says why
};

// Reads up to the next line feed straight from the stream's buffer, holding at most
// kMaxScriptLine bytes whatever the input.
LineRead ReadScriptLine(std::istream& in, std::string& line, std::string& error);

// A stream buffer over a file descriptor whose read errors throw std::system_error, so they end
// the script as failures instead of looking like its end.
class DescriptorInput : public std::streambuf {
public:
    // Reads `fd`; closes it at the end when `owned`.
    DescriptorInput(int fd, bool owned);
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput&) = delete;
    DescriptorInput& operator=(const DescriptorInput&) = delete;

protected:
    int_type underflow() override;

private:
    int fd_;
    bool owned_;
    char buffer_[1 << 16];
};

// Opens `path` for reading when it is a regular file: nullptr otherwise, with `error` saying
// why. A FIFO, a device or a directory is refused without blocking on it.
std::unique_ptr<DescriptorInput> OpenRegularFile(const std::string& path, std::string& error);

}  // namespace amort
