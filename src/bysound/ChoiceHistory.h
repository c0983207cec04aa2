// The words the user took by sound, remembered across runs: for each word
// (TIS-620 bytes, Thai only) how many times it was taken and when last, for
// the ranking to ask about, kept in one file that two Korvo processes (the
// window and an input method engine) may share. Nothing here throws.
#pragma once

#include "TextFile.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvo::bysound {

// What the history holds of one word.
struct Choice {
    std::uint32_t count = 0;     // times taken, saturating; 0 when never taken
    std::int64_t lastUsed = 0;   // when last taken, in Unix seconds
};

// What loading the file gave. The history starts empty unless the status is
// Read; Missing is an empty history too, and nothing to tell.
struct HistoryLoad {
    FileStatus status = FileStatus::Read;
    std::string setAside;   // where a file that could not be read was moved; empty when it was not
    std::string message;    // for the user, once; empty when there is nothing to tell
};

enum class SaveStatus {
    Saved,    // the file holds what was taken here (or nothing had changed)
    NoFile,   // the history has no path: there is no file to save to
    Failed,   // the file was not replaced; what was taken here is kept for the next save
};

struct HistorySave {
    SaveStatus status = SaveStatus::Saved;
    // For the user: why a save failed, or where a file found broken when
    // saving was moved. Empty when there is nothing to tell.
    std::string message;
};

// The history of one file, which is
//
//     korvo-chosen-words 1
//     word<TAB>count<TAB>last-used
//     ...
//
// UTF-8, the most recently used word first, read as forEachLine reads (only
// a regular file within FileLimits, never waited for). A file of no bytes at
// all is an empty history. Anything else at the path that cannot be read as
// this (or at all) is never overwritten: it is renamed beside itself to
// "<path>.broken-<unix time>" (with "-2", "-3", ... when that is taken), and
// the history starts empty.
//
// The caller decides when to save: after a change, at most every few
// seconds, and at exit; never on every key. A Korvo killed at any moment
// loses at most what was taken since the last save: a save writes a
// temporary file beside the file, syncs it, renames it over the file and
// syncs the folder. Saves of the same file from other objects and processes
// are merged, not lost: a save holds an exclusive lock (flock on
// "<path>.lock"), reads the file as it is now, adds to its counts what was
// taken here since the last load or save (the later last use wins), and
// writes that; the history then holds what was written. A save waits for the
// disk, and for at most a few seconds for another Korvo's save.
//
// With remembering off, the caller simply never saves. Not safe to use from
// two threads at once.
class ChoiceHistory {
public:
    static constexpr std::size_t MostWords = 20000;   // past it the least recently used go
    static constexpr std::size_t MostWordBytes = 255;
    // The bounds of a file read: room for the largest file that a save can
    // write, MostWords words of MostWordBytes each.
    static constexpr TextFileLimits FileLimits{std::size_t{16} << 20, 1024};
    static constexpr std::string_view FileName = "chosen-words.tsv";

    // The file's path in the environment's data folder:
    // $XDG_DATA_HOME/korvo/chosen-words.tsv, or when XDG_DATA_HOME is unset
    // or not an absolute path $HOME/.local/share/korvo/chosen-words.tsv; empty
    // (no file) when HOME is not an absolute path either. Null is unset.
    static std::string defaultPath(const char *dataHome, const char *home);
    // The same from the process's environment.
    static std::string defaultPath();
    // The clock that take() reads, in Unix seconds.
    static std::int64_t now();

    // An empty history of the file at `path`; an empty path has no file, and
    // is never read or saved. Nothing is read before load().
    explicit ChoiceHistory(std::string path);
    // Moved only: a copy's index would point into the original's entries.
    ChoiceHistory(ChoiceHistory &&) = default;
    ChoiceHistory &operator=(ChoiceHistory &&) = default;
    ChoiceHistory(const ChoiceHistory &) = delete;
    ChoiceHistory &operator=(const ChoiceHistory &) = delete;
    ~ChoiceHistory() = default;

    const std::string &path() const { return path_; }

    // Replaces what is held with the file's words: once, at start.
    HistoryLoad load();
    // Writes what is held, merged with the file as it is now (see above).
    HistorySave save();

    // Counts the word as taken at `when` (never earlier than the last word
    // taken: a clock set back does not make it look older than those). False,
    // and nothing changes, unless the word is 1 to MostWordBytes Thai bytes
    // (KoKai to Khomut).
    bool take(std::string_view word, std::int64_t when = now());
    // Empties the history; the next save writes only what is taken from now
    // on, and nothing that the file held or that was taken before.
    void forget();
    // Whether a take or a forget is not saved yet.
    bool unsaved() const { return unsaved_; }

    // What the history holds of a word (one hash look-up): a count of 0
    // when never taken.
    Choice find(std::string_view word) const
    {
        const auto at = index_.find(word);
        return at == index_.end() ? Choice{} : at->second->choice;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Calls f(word, choice) for each word, the most recently used first.
    template <typename F> void forEach(F &&f) const
    {
        for (const Entry &entry : entries_)
            f(std::string_view(entry.word), entry.choice);
    }

private:
    struct Entry {
        std::string word;
        Choice choice;
        std::uint32_t takenHere = 0;   // times taken since the last load or save
    };
    using Entries = std::list<Entry>;
    struct FileRead;

    static FileRead readFile(const std::string &path);
    static std::string reasonOf(const FileRead &read);
    // Sorts the entries by their last use, the latest first (in their order
    // when the same), and keeps the first MostWords.
    static void keepNewest(Entries &entries);
    void replaceWith(Entries entries);

    std::string path_;
    Entries entries_;   // the most recently used first; lastUsed never grows towards the end
    std::unordered_map<std::string_view, Entries::iterator> index_;   // by each entry's own word
    bool forgotten_ = false;                                          // the next save keeps nothing of the file
    bool unsaved_ = false;
};

}   // namespace korvo::bysound
