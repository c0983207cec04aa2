#include "ChoiceHistory.h"

#include "ByteStrings.h"
#include "Tis620.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvo::bysound {

namespace {

constexpr std::string_view Header = "korvo-chosen-words 1";
constexpr std::uint32_t MostCount = std::numeric_limits<std::uint32_t>::max();
// The longest line a save can write: the word in UTF-8 (three bytes a Thai
// character), a count, a time of at most 19 digits, two tabs.
constexpr std::size_t MostLineBytes = 3 * ChoiceHistory::MostWordBytes + 10 + 19 + 2;
static_assert(MostLineBytes <= ChoiceHistory::FileLimits.mostLineBytes);
static_assert(Header.size() + 1 + ChoiceHistory::MostWords * (MostLineBytes + 1)
              <= ChoiceHistory::FileLimits.mostBytes);
// How long a save waits for another one to end, in steps of 10 ms.
constexpr int LockTries = 300;

std::uint32_t saturatingAdd(std::uint32_t a, std::uint32_t b) { return a > MostCount - b ? MostCount : a + b; }

bool isThaiWord(std::string_view word)
{
    return word.size() <= ChoiceHistory::MostWordBytes && korvo::isThaiWord(word);
}

bool isDigits(std::string_view field)
{
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A time: digits only, that fit.
bool parseTime(std::string_view field, std::int64_t &time)
{
    return isDigits(field) && std::from_chars(field.data(), field.data() + field.size(), time).ec == std::errc();
}

// A count: digits only, at least 1; one past the largest is the largest.
bool parseCount(std::string_view field, std::uint32_t &count)
{
    if (!isDigits(field))
        return false;
    if (std::from_chars(field.data(), field.data() + field.size(), count).ec == std::errc::result_out_of_range)
        count = MostCount;
    return count > 0;
}

std::string errorText(int error) { return std::strerror(error); }

// The file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes it now, and says whether that went well (a delayed write
    // error shows here).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder, and those above it, where missing, each 0700 (the
// words typed are nobody else's business).
bool makeFolders(const std::string &folder)
{
    struct stat about {};
    if (::stat(folder.c_str(), &about) == 0) {
        if (S_ISDIR(about.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        if (::mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// An exclusive flock on "<path>.lock", held while it lives; other Korvo
// processes' saves take the same one. The lock file stays: removing it
// would let two processes lock two different files of the same name.
class FileLock {
public:
    explicit FileLock(const std::string &path)
        : file_(
            ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600))
    {
        struct stat about {};
        if (file_.get() < 0 || ::fstat(file_.get(), &about) != 0)
            error_ = errno;
        else if (!S_ISREG(about.st_mode))
            error_ = EINVAL;
        for (int tries = 0; error_ == 0; ++tries) {
            if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || tries == LockTries) {
                error_ = errno;
                break;
            }
            const timespec step{0, 10'000'000};
            ::nanosleep(&step, nullptr);
        }
    }
    bool locked() const { return locked_; }
    int error() const { return error_; }

private:
    Descriptor file_;
    bool locked_ = false;
    int error_ = 0;
};

// Moves the file at `path` to "<path>.broken-<time>", or with "-2", "-3",
// ... after it when that is taken, never over anything. Returns the new
// path, or empty (and errno) when it could not be moved.
std::string setAside(const std::string &path)
{
    const std::string base = path + ".broken-" + std::to_string(ChoiceHistory::now());
    for (int n = 1; n <= 100; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without RENAME_NOREPLACE: looked at first, under
            // the lock that every other Korvo takes before it moves files.
            struct stat about {};
            if (::lstat(target.c_str(), &about) == 0)
                continue;
            if (errno == ENOENT && ::rename(path.c_str(), target.c_str()) == 0)
                return target;
            return {};
        }
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        bytes.remove_prefix(std::size_t(wrote));
    }
    return true;
}

void appendNumber(std::string &text, auto number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

}   // namespace

std::string ChoiceHistory::defaultPath(const char *dataHome, const char *home)
{
    const auto folder = [](const char *base, std::string_view below) {
        std::string path = base;
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        return path.append(below).append("/").append(FileName);
    };
    if (dataHome && dataHome[0] == '/')
        return folder(dataHome, "/korvo");
    if (home && home[0] == '/')
        return folder(home, "/.local/share/korvo");
    return {};
}

std::string ChoiceHistory::defaultPath() { return defaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::int64_t ChoiceHistory::now() { return std::int64_t(std::time(nullptr)); }

ChoiceHistory::ChoiceHistory(std::string path) : path_(std::move(path)) {}

// What a read of the file found: its words, or why it is not read; for a
// file that is not a history, what is wrong with it.
struct ChoiceHistory::FileRead {
    FileStatus status = FileStatus::Read;
    Entries entries;
    std::string wrong;
};

ChoiceHistory::FileRead ChoiceHistory::readFile(const std::string &path)
{
    FileRead read;
    // Each word once: a word given again adds to the entry it has.
    std::unordered_map<std::string_view, Entries::iterator> seen;
    const auto indexAll = [&] {
        seen.clear();
        for (auto at = read.entries.begin(); at != read.entries.end(); ++at)
            seen.emplace(at->word, at);
    };
    bool headed = false;
    std::atomic<bool> stop{false};   // at the first wrong line: the rest is not read
    const auto wrong = [&](std::string why) {
        read.wrong = std::move(why);
        stop = true;
    };
    const LinesRead lines = forEachLine(
        path, FileLimits,
        [&](std::string_view line, std::size_t number) {
            if (stop)
                return;
            if (line.ends_with('\r'))   // a file saved by an editor that ends its lines so
                line.remove_suffix(1);
            if (!headed) {
                if (number != 0 || line != Header)
                    wrong("does not begin with the line \"" + std::string(Header) + "\"");
                headed = true;
                return;
            }
            if (line.empty())
                return;
            const std::size_t first = line.find('\t');
            const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
            std::uint32_t count = 0;
            std::int64_t lastUsed = 0;
            std::optional<std::string> word;
            if (second != std::string_view::npos)
                word = tis620::fromUtf8(line.substr(0, first));
            if (!word || !isThaiWord(*word) || !parseCount(line.substr(first + 1, second - first - 1), count)
                || !parseTime(line.substr(second + 1), lastUsed)) {
                wrong("has a line (" + std::to_string(number + 1)
                      + ") that is not a Thai word, a count and a time, apart by tabs");
                return;
            }
            if (const auto found = seen.find(*word); found != seen.end()) {
                Choice &choice = found->second->choice;
                choice.count = saturatingAdd(choice.count, count);
                choice.lastUsed = std::max(choice.lastUsed, lastUsed);
                return;
            }
            read.entries.push_back({std::move(*word), {count, lastUsed}, 0});
            seen.emplace(read.entries.back().word, std::prev(read.entries.end()));
            // A file that this does not write, with more words than are
            // kept: the newest only, in bounded memory.
            if (read.entries.size() >= 2 * MostWords) {
                keepNewest(read.entries);
                indexAll();
            }
        },
        &stop);
    if (!read.wrong.empty()) {
        read.status = FileStatus::Broken;
    } else if (lines.status != FileStatus::Read) {
        read.status = lines.status;
    } else if (lines.skipped > 0) {
        read.status = FileStatus::Broken;
        read.wrong = "has a line longer than " + std::to_string(FileLimits.mostLineBytes) + " bytes";
    }
    if (read.status != FileStatus::Read) {
        read.entries.clear();
        return read;
    }
    keepNewest(read.entries);
    return read;
}

void ChoiceHistory::keepNewest(Entries &entries)
{
    entries.sort([](const Entry &a, const Entry &b) { return a.choice.lastUsed > b.choice.lastUsed; });
    if (entries.size() > MostWords)
        entries.erase(std::next(entries.begin(), std::ptrdiff_t(MostWords)), entries.end());
}

void ChoiceHistory::replaceWith(Entries entries)
{
    index_.clear();
    entries_ = std::move(entries);
    index_.reserve(entries_.size());
    for (auto at = entries_.begin(); at != entries_.end(); ++at)
        index_.emplace(at->word, at);
}

// What is wrong with a file that is not a history, to follow its path.
std::string ChoiceHistory::reasonOf(const FileRead &read)
{
    return read.status == FileStatus::Broken ? read.wrong : describe(read.status, FileLimits.mostBytes);
}

namespace {

// What to tell the user of a file that is not a history: what it is, where
// it went, and what follows.
std::string notice(const std::string &path, const std::string &reason, const std::string &moved, int error,
                   std::string_view then)
{
    std::string text = "The file of chosen words " + path + " " + reason + ": ";
    if (moved.empty())
        text += "it could not be moved aside (" + errorText(error) + "), so it is left as it is and not saved over";
    else
        text += "it was moved to " + moved;
    return text.append(", and ").append(then).append(".");
}

}   // namespace

HistoryLoad ChoiceHistory::load()
{
    replaceWith({});
    forgotten_ = false;
    unsaved_ = false;
    if (path_.empty())
        return {FileStatus::Missing, {}, {}};
    FileRead read = readFile(path_);
    if (read.status == FileStatus::Broken || read.status == FileStatus::TooLarge
        || read.status == FileStatus::NotRegular || read.status == FileStatus::Unreadable) {
        // Moved only under the lock, and only when still not a history:
        // another Korvo's save may have just put a good file in its place.
        const FileLock lock(path_);
        int error = lock.error();
        HistoryLoad loaded;
        if (lock.locked()) {
            read = readFile(path_);
            if (read.status == FileStatus::Read || read.status == FileStatus::Missing) {
                replaceWith(std::move(read.entries));
                return {read.status, {}, {}};
            }
            loaded.setAside = setAside(path_);
            error = errno;
        }
        loaded.status = read.status;
        loaded.message = notice(path_, reasonOf(read), loaded.setAside, error,
                                "typing by sound starts without the words chosen before");
        return loaded;
    }
    replaceWith(std::move(read.entries));
    return {read.status, {}, {}};
}

HistorySave ChoiceHistory::save()
{
    if (path_.empty())
        return {SaveStatus::NoFile, {}};
    if (!unsaved_)
        return {};
    const auto failed = [this](std::string_view what, int error) {
        return HistorySave{SaveStatus::Failed, "The chosen words could not be saved to " + path_ + ": "
                                                   + std::string(what) + " (" + errorText(error) + ")."};
    };
    const std::string folder = folderOf(path_);
    if (!makeFolders(folder))
        return failed("its folder could not be made", errno);
    const FileLock lock(path_);
    if (!lock.locked())
        return failed("the lock beside it could not be taken", lock.error());

    // What was taken here comes first, so that among words last used in the
    // same second it stays the more recent.
    HistorySave saved;
    Entries merged;
    std::unordered_map<std::string_view, Entries::iterator> index;
    for (const Entry &entry : entries_) {
        if (entry.takenHere == 0)
            continue;
        merged.push_back({entry.word, {entry.takenHere, entry.choice.lastUsed}, 0});
        index.emplace(merged.back().word, std::prev(merged.end()));
    }
    // Read even after a forget, whose save writes nothing of it: a file
    // that is not a history is set aside, never written over.
    FileRead read = readFile(path_);
    if (read.status != FileStatus::Read && read.status != FileStatus::Missing) {
        const std::string moved = setAside(path_);
        const int error = errno;
        if (moved.empty())
            return failed("the file there " + reasonOf(read) + ", and could not be moved aside", error);
        saved.message = notice(path_, reasonOf(read), moved, 0, "a new one holds the words taken since the last save");
    }
    if (forgotten_)
        read.entries.clear();
    for (Entry &entry : read.entries) {
        if (const auto found = index.find(entry.word); found != index.end()) {
            Choice &choice = found->second->choice;
            choice.count = saturatingAdd(choice.count, entry.choice.count);
            choice.lastUsed = std::max(choice.lastUsed, entry.choice.lastUsed);
        } else {
            merged.push_back(std::move(entry));
        }
    }
    keepNewest(merged);

    std::string text;
    text.reserve(Header.size() + 1 + merged.size() * 32);
    text.append(Header).append("\n");
    for (const Entry &entry : merged) {
        text += tis620::toUtf8(entry.word);
        text += '\t';
        appendNumber(text, entry.choice.count);
        text += '\t';
        appendNumber(text, entry.choice.lastUsed);
        text += '\n';
    }
    std::string temporary = path_ + ".tmp-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0)
        return failed("no temporary file could be made beside it", errno);
    if (!writeAll(file.get(), text) || ::fsync(file.get()) != 0 || !file.close()
        || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failed("it could not be written", error);
    }
    // The rename is on the disk once the folder is: without this, a crash
    // soon after could leave the old file (or none) under the name.
    const Descriptor folderFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFile.get() >= 0)
        ::fsync(folderFile.get());

    replaceWith(std::move(merged));
    forgotten_ = false;
    unsaved_ = false;
    return saved;
}

bool ChoiceHistory::take(std::string_view word, std::int64_t when)
{
    if (!isThaiWord(word))
        return false;
    when = std::max<std::int64_t>(when, 0);
    if (!entries_.empty())
        when = std::max(when, entries_.front().choice.lastUsed);
    if (const auto found = index_.find(word); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        entries_.push_front({std::string(word), {}, 0});
        index_.emplace(entries_.front().word, entries_.begin());
    }
    Entry &entry = entries_.front();
    entry.choice.count = saturatingAdd(entry.choice.count, 1);
    entry.choice.lastUsed = when;
    entry.takenHere = saturatingAdd(entry.takenHere, 1);
    unsaved_ = true;
    if (entries_.size() > MostWords) {
        index_.erase(entries_.back().word);
        entries_.pop_back();
    }
    return true;
}

void ChoiceHistory::forget()
{
    replaceWith({});
    forgotten_ = true;
    unsaved_ = true;
}

}   // namespace korvo::bysound
