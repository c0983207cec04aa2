// Any bytes as the file of chosen words: loading ends with a definite status
// and never a crash, in bounded memory (the run's RSS limit). A file that is
// not a history is moved aside whole and leaves the history empty; what a
// history keeps is Thai, bounded, each word once, newest first, and a save
// then a load gives it back the same.
#include "ByteNames.h"
#include "ChoiceHistory.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace korvo;
using bysound::ChoiceHistory;
using bysound::FileStatus;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "loading chosen words broke a rule: %s\n", why);
    std::abort();
}

// One folder for the run, in memory where there is a tmpfs (a save syncs),
// removed at its end.
const std::string &folder()
{
    static const std::string path = [] {
        char shm[] = "/dev/shm/korvo-history-fuzzXXXXXX";
        char tmp[] = "/tmp/korvo-history-fuzzXXXXXX";
        const char *made = mkdtemp(shm);
        if (!made)
            made = mkdtemp(tmp);
        if (!made)
            fail("no temporary folder");
        static std::string folder = made;
        std::atexit([] {
            unlink((folder + "/chosen-words.tsv").c_str());
            unlink((folder + "/chosen-words.tsv.lock").c_str());
            rmdir(folder.c_str());
        });
        return folder;
    }();
    return path;
}

using Rows = std::vector<std::tuple<std::string, std::uint32_t, std::int64_t>>;

Rows rowsOf(const ChoiceHistory &history)
{
    Rows rows;
    history.forEach([&](std::string_view word, const bysound::Choice &choice) {
        rows.emplace_back(std::string(word), choice.count, choice.lastUsed);
    });
    return rows;
}

std::size_t sizeOf(const std::string &path)
{
    struct stat about {};
    return stat(path.c_str(), &about) == 0 ? std::size_t(about.st_size) : std::size_t(-1);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = folder() + "/chosen-words.tsv";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        fail("the input could not be written");
    ChoiceHistory history(path);
    const bysound::HistoryLoad loaded = history.load();
    if (loaded.status != FileStatus::Read) {
        if (loaded.status != FileStatus::Broken)
            fail("a regular file of bounded size read as something else");
        if (!history.empty())
            fail("words kept from a file that was not read");
        if (loaded.setAside.empty() || loaded.message.find(loaded.setAside) == std::string::npos)
            fail("a broken file not moved aside, or the message not saying where");
        if (access(path.c_str(), F_OK) == 0 || sizeOf(loaded.setAside) != size)
            fail("the broken file not moved whole");
        unlink(loaded.setAside.c_str());
        return 0;
    }
    if (!loaded.message.empty() || !loaded.setAside.empty())
        fail("a message about a file that was read");
    if (history.size() > ChoiceHistory::MostWords)
        fail("more words kept than the bound");
    std::set<std::string_view> words;
    std::int64_t previous = std::numeric_limits<std::int64_t>::max();
    history.forEach([&](std::string_view word, const bysound::Choice &choice) {
        if (word.empty() || word.size() > ChoiceHistory::MostWordBytes)
            fail("a word empty or longer than the longest kept");
        for (const char c : word)
            if (Byte(c) < KoKai || Byte(c) > Khomut)
                fail("a word kept with a byte that is not Thai");
        if (!words.insert(word).second)
            fail("a word kept twice");
        if (choice.count == 0 || choice.lastUsed < 0 || choice.lastUsed > previous)
            fail("a count of 0, a time before 1970, or the words not newest first");
        previous = choice.lastUsed;
        const bysound::Choice found = history.find(word);
        if (found.count != choice.count || found.lastUsed != choice.lastUsed)
            fail("a word kept that the look-up does not find");
    });

    // Saved with one more word taken, and loaded again: the same.
    if (!history.take(std::string{char(KoKai), char(SaraAa)}, 1))
        fail("a Thai word not taken");
    if (history.save().status != bysound::SaveStatus::Saved)
        fail("a save failed");
    ChoiceHistory again(path);
    if (again.load().status != FileStatus::Read || rowsOf(again) != rowsOf(history))
        fail("what was saved does not load the same");
    unlink(path.c_str());
    return 0;
}
