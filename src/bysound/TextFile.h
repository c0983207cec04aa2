// Reading the files that typing by sound reads (the word list, and the files
// beside it) safely, whatever lies at their path: only a regular file is
// read, never more than its bound, a line at a time, and a read can be
// cancelled between chunks. Nothing here throws.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace korvo::bysound {

// How the reading of a file ended.
enum class FileStatus {
    Read,         // read to its end
    Missing,      // nothing at the path
    NotRegular,   // a directory, a FIFO, a device or a socket
    Unreadable,   // it could not be opened or read (permissions, an I/O error)
    TooLarge,     // larger than its bound
    Broken,       // read, but not what it should hold (said by the file's own reader)
    Cancelled,    // the reading was cancelled
};

// The status in words, to follow the file's path in a message: "is not a
// regular file". Empty for Read.
std::string describe(FileStatus status, std::size_t mostBytes);

struct TextFileLimits {
    std::size_t mostBytes;       // a larger file is not read at all
    std::size_t mostLineBytes;   // a longer line is skipped, and counted
};

struct LinesRead {
    FileStatus status = FileStatus::Read;
    std::size_t lines = 0;     // the lines given
    std::size_t skipped = 0;   // the lines too long to be given
};

// Calls `line` with each line of the file at `path` (without its "\n"; a last
// line without one counts), in order, and its number from 0 (a line skipped
// counts too). The file is opened without blocking and
// closed on exec, refused before a byte is read unless it is a regular file
// of at most `mostBytes`, and read in chunks, never past that bound should it
// grow meanwhile. Between chunks `cancel`, when given and set, ends the read.
LinesRead forEachLine(const std::string &path, const TextFileLimits &limits,
                      const std::function<void(std::string_view line, std::size_t number)> &line,
                      const std::atomic<bool> *cancel = nullptr);

}   // namespace korvo::bysound
