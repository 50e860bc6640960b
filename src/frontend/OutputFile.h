#pragma once

#include <string>
#include <string_view>

namespace amort::frontend {

// Files the app writes at a path it is given (the developer state file, screenshots): written
// whole to a new file beside the target, then renamed over it, so a reader never sees half a
// file and nothing but a regular file is ever replaced. A device, a FIFO, a directory or a
// symbolic link at the path is refused: renaming over it would replace a system file, and
// following it would write wherever another user pointed it.

// Why `path` cannot take an output file (it is not a regular file, its folder is missing or
// not writable); empty when it can.
std::string OutputRefusal(const std::string& path);

// Replaces the file at `path` with `bytes`. False, with `error` saying why, when it cannot; the
// file at `path` is then as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace amort::frontend
