/*
 * Opens a path, checks through the open descriptor what kind of file it is, then reads it in 64
 * KiB chunks and cuts these into lines for a callback. Lines are handed over as they are found, so
 * those already given stand even when a later read fails, passes the bound or is cancelled. The
 * status tells the caller which of these happened, and describe puts it into words.
 */
#include "TextFile.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvo::bysound {

std::string describe(FileStatus status, std::size_t mostBytes)
{
    switch (status) {
    case FileStatus::Read:
        return {};
    case FileStatus::Missing:
        return "is not there";
    case FileStatus::NotRegular:
        return "is not a regular file";
    case FileStatus::Unreadable:
        return "cannot be read";
    case FileStatus::TooLarge:
        // Whole MiB, rounded down: a bound of 3,145,728 bytes reads as "3 MiB".
        return "is larger than " + std::to_string(mostBytes >> 20) + " MiB";
    case FileStatus::Broken:
        return "holds mostly what is not Thai words";
    case FileStatus::Cancelled:
        return "was not read to its end";
    }
    return {};
}

namespace {

// The file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after its number had gone to
    // another file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileStatus statusOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileStatus::Missing;
    case ENXIO:   // a socket, or a FIFO's device end
    case EISDIR:
        return FileStatus::NotRegular;
    default:
        return FileStatus::Unreadable;
    }
}

}   // namespace

LinesRead forEachLine(const std::string &path, const TextFileLimits &limits,
                      const std::function<void(std::string_view line, std::size_t number)> &line,
                      const std::atomic<bool> *cancel)
{
    LinesRead read;
    // O_NONBLOCK: a FIFO no one writes opens at once rather than waiting for
    // a writer, and is then refused as what it is.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        read.status = statusOfOpenError(errno);
        return read;
    }
    struct stat about {};
    // Asks the descriptor, not the path, so the answer holds for the file read below even if the
    // path is replaced meanwhile.
    if (::fstat(file.get(), &about) != 0) {
        read.status = FileStatus::Unreadable;
        return read;
    }
    if (!S_ISREG(about.st_mode)) {
        read.status = FileStatus::NotRegular;
        return read;
    }
    if (about.st_size < 0 || std::size_t(about.st_size) > limits.mostBytes) {
        read.status = FileStatus::TooLarge;
        return read;
    }

    std::array<char, std::size_t{64} << 10> chunk{};
    std::string pending;     // the start of a line that goes on in the next chunk
    bool skipping = false;   // within a line too long, until its end
    std::size_t total = 0;
    auto give = [&](std::string_view text) {
        // Numbered before it is counted: after three lines given and one skipped, the next is
        // number 4.
        line(text, read.lines + read.skipped);
        ++read.lines;
    };
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            read.status = FileStatus::Cancelled;
            return read;
        }
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0) {
            // A signal came before any byte did: try again, by way of the cancel check.
            if (errno == EINTR)
                continue;
            read.status = FileStatus::Unreadable;
            return read;
        }
        if (got == 0)
            break;
        total += std::size_t(got);
        if (total > limits.mostBytes) {   // it grew while it was read
            read.status = FileStatus::TooLarge;
            return read;
        }
        std::string_view rest(chunk.data(), std::size_t(got));
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            const std::string_view piece = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            // With a limit of 10, 8 bytes pending and a piece of 3 make 11, so the line is
            // skipped. One already being skipped is counted here, once, at its end.
            if (skipping || pending.size() + piece.size() > limits.mostLineBytes) {
                ++read.skipped;
            } else if (pending.empty()) {
                give(piece);
            } else {
                pending += piece;
                give(pending);
            }
            pending.clear();
            skipping = false;
        }
        if (skipping)
            continue;
        // What is left has no line end. Checking before appending keeps pending within
        // mostLineBytes, however long the line.
        if (pending.size() + rest.size() > limits.mostLineBytes) {
            pending.clear();
            skipping = true;
        } else {
            pending += rest;
        }
    }
    // The last line may lack its "\n". Nothing pending means that the file was empty or ended with
    // one, and no extra line is given.
    if (skipping)
        ++read.skipped;
    else if (!pending.empty())
        give(pending);
    return read;
}

}   // namespace korvo::bysound
