/*
 * Turns raw bytes into script lines. DescriptorInput refills a 64 KiB buffer from a file
 * descriptor, and ReadScriptLine takes bytes out of a stream's buffer one at a time up to a line
 * feed. A failed read leaves underflow as an exception and becomes LineRead::Failed in
 * ReadScriptLine, with its reason in `error`.
 */
#include "runner/ScriptInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace amort {

LineRead ReadScriptLine(std::istream& in, std::string& line, std::string& error) {
    line.clear();
    // Not std::getline: it would swallow an exception from the buffer into badbit and lose the
    // reason.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) return LineRead::End;
    using Traits = std::streambuf::traits_type;
    try {
        for (;;) {
            const auto c = buffer->sbumpc();
            if (Traits::eq_int_type(c, Traits::eof())) {
                in.setstate(std::ios_base::eofbit);
                // A last line without a line feed still counts: "a\nb" gives "a", then "b", then
                // End.
                return line.empty() ? LineRead::End : LineRead::Line;
            }
            if (Traits::to_char_type(c) == '\n') return LineRead::Line;
            // Tested after the line feed, so a line of exactly 1,048,576 bytes passes and one byte
            // more is TooLong.
            if (line.size() == kMaxScriptLine) return LineRead::TooLong;
            line.push_back(Traits::to_char_type(c));
        }
    } catch (const std::system_error& failure) {
        // The standard file buffers throw with a generic code and a text of their own.
        error = failure.code().category() == std::system_category() ||
                        failure.code().category() == std::generic_category()
                    ? failure.code().message()
                    : failure.what();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    in.setstate(std::ios_base::badbit);
    return LineRead::Failed;
}

DescriptorInput::DescriptorInput(int fd, bool owned) : fd_(fd), owned_(owned) {
    // An empty get area makes the first read call underflow.
    setg(buffer_, buffer_, buffer_);
}

DescriptorInput::~DescriptorInput() {
    if (owned_) ::close(fd_);
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t count = 0;
    // A signal can interrupt read before any byte arrives; that is no failure, so it is tried
    // again.
    do {
        count = ::read(fd_, buffer_, sizeof buffer_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw std::system_error(errno, std::generic_category(), "read");
    if (count == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + count);
    return traits_type::to_int_type(*gptr());
}

std::unique_ptr<DescriptorInput> OpenRegularFile(const std::string& path, std::string& error) {
    // Non-blocking, so a FIFO with no writer is refused instead of waited for.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Non-blocking mode was for the open alone; the other status flags are kept.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return std::make_unique<DescriptorInput>(fd, true);
}

}  // namespace amort
