#include "frontend/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace amort::frontend {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Reason(int error) {
    return std::strerror(error);
}

// Creates a file of our own beside `path`: never an existing file, never through a link.
int CreateTemporary(const std::string& path, std::string& created, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    const std::string stem = FolderOf(path) + "/." + NameOf(path) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = stem + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
                  std::to_string(entropy());
        const int fd =
            ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error = Reason(errno);
            return -1;
        }
    }
    error = "no free temporary name";
    return -1;
}

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = Reason(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string OutputRefusal(const std::string& path) {
    if (path.empty()) return "no file name";
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return "exists and is not a regular file";
    } else if (errno != ENOENT) {
        return Reason(errno);
    }
    const std::string folder = FolderOf(path);
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return "its folder " + folder + " does not exist";
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "its folder " + folder + " is not writable";
    }
    return {};
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    error = OutputRefusal(path);
    if (!error.empty()) return false;
    std::string temporary;
    const int fd = CreateTemporary(path, temporary, error);
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && written) {
        error = Reason(errno);
        written = false;
    }
    // Looked at again just before the rename: the path may have changed since the first look.
    if (written) {
        error = OutputRefusal(path);
        written = error.empty();
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        written = false;
    }
    if (!written) ::unlink(temporary.c_str());
    return written;
}

}  // namespace amort::frontend
