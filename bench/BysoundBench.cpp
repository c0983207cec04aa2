// bysound-dictionary-load: the time from reading the system's Thai
// dictionary to the candidate search's first answer (one call for "a", so
// that whatever the search builds from the dictionary is built: the
// language model of the words' frequencies among it), in milliseconds of
// wall time, since the user waits for the file too; the median of several
// loads in this process.
//
// bysound-dictionary-memory: the resident memory that the first load adds to
// this fresh process (/proc/self/statm before and after, the dictionary, the
// model and the search still held), in MiB; the bytes the dictionary says it
// holds are shown beside it.
//
//   bysound_bench [DICTIONARY]
#include "CandidateSearch.h"
#include "Dictionary.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using korvo::bysound::CandidateSearch;
using korvo::bysound::Dictionary;

constexpr int Loads = 9;
constexpr double MiB = 1024.0 * 1024.0;

// The process's resident memory in bytes.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// A dictionary read and a search that has given its first answer.
struct Loaded {
    std::shared_ptr<const Dictionary> dictionary;
    std::unique_ptr<CandidateSearch> search;
    double milliseconds = 0;
};

Loaded load(const std::string &path)
{
    Loaded loaded;
    const auto began = std::chrono::steady_clock::now();
    loaded.dictionary = Dictionary::read(path).words;
    if (!loaded.dictionary)
        return loaded;
    loaded.search = std::make_unique<CandidateSearch>(loaded.dictionary);
    const auto answer = loaded.search->candidates("a");
    const auto ended = std::chrono::steady_clock::now();
    loaded.milliseconds = std::chrono::duration<double, std::milli>(ended - began).count();
    if (answer.empty())
        std::fprintf(stderr, "bysound_bench: no candidate for \"a\"\n");
    return loaded;
}

}   // namespace

int main(int argc, char **argv)
{
    const std::string path = argc > 1 ? argv[1] : korvo::bysound::SystemDictionaryPath;

    const double before = residentBytes();
    Loaded first = load(path);
    const double after = residentBytes();
    if (!first.dictionary) {
        for (const char *name : {"bysound-dictionary-load", "bysound-dictionary-memory"})
            std::printf("%s: skipped, no Thai dictionary at %s (hunspell-th)\n", name, path.c_str());
        return 0;
    }
    const std::size_t words = first.dictionary->size();
    const double held = double(first.dictionary->bytesHeld());

    std::vector<double> times{first.milliseconds};
    first = {};
    while (times.size() < std::size_t(Loads))
        times.push_back(load(path).milliseconds);
    std::sort(times.begin(), times.end());

    std::printf("bysound-dictionary-load: value=%.1f goal=80 unit=ms loads=%d words=%zu\n", times[times.size() / 2],
                Loads, words);
    std::printf("bysound-dictionary-memory: value=%.1f goal=8 unit=MiB bytes-held=%.1fMiB\n", (after - before) / MiB,
                held / MiB);
    return 0;
}
