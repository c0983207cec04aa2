// The costs of typing by sound: loading the system dictionary (time and
// memory), and one key at a 20-letter composition (a letter added, a letter
// taken back) against the same input searched afresh. With --words FILE
// (lines of romanised input, a tab, the Thai meant; an input on several
// lines has several right answers), how often the Thai meant comes first and
// among the first five.
//   bysound_bench [--words FILE] [DICTIONARY]
#include "CandidateSearch.h"
#include "Dictionary.h"
#include "ThaiText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace korvo::bysound;

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The resident memory of this process, in bytes.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

}   // namespace

// The share of inputs whose Thai comes first, and among the first five.
void accuracy(const std::shared_ptr<const Dictionary> &dictionary, const std::string &file)
{
    std::ifstream in(file);
    std::map<std::string, std::set<std::string>> meant;
    std::string line;
    while (std::getline(in, line))
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            meant[line.substr(0, tab)].insert(korvo::bysound::test::tis(line.substr(tab + 1)));
    std::size_t first = 0;
    std::size_t five = 0;
    CandidateSearch search(dictionary);
    for (const auto &[romanised, thai] : meant) {
        const auto candidates = search.candidates(romanised, 5);
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (thai.contains(candidates[i].thai)) {
                first += i == 0 ? 1 : 0;
                ++five;
                break;
            }
    }
    const double n = double(std::max<std::size_t>(meant.size(), 1));
    std::printf("bysound-words-top1: value=%.1f%% goal=85%% inputs=%zu\n", 100 * double(first) / n, meant.size());
    std::printf("bysound-words-top5: value=%.1f%% goal=90%%\n", 100 * double(five) / n);
}

int main(int argc, char **argv)
{
    std::string path = SystemDictionaryPath;
    std::string words;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--words" && i + 1 < argc)
            words = argv[++i];
        else
            path = argv[i];
    }
    const long before = residentBytes();
    auto first = Dictionary::read(path);
    const long added = residentBytes() - before;
    std::vector<double> loads;
    std::shared_ptr<const Dictionary> dictionary;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        dictionary = Dictionary::read(path);
        loads.push_back(microseconds(Clock::now() - start) / 1000);
    }
    if (!dictionary) {
        std::fprintf(stderr, "no dictionary at %s\n", path.c_str());
        return 1;
    }
    std::printf("bysound-dictionary-load: value=%.1fms goal=150ms\n", median(loads));
    std::printf("bysound-dictionary-memory: value=%.2fMiB goal=8MiB held=%.2fMiB\n", double(added) / (1 << 20),
                double(dictionary->bytesHeld()) / (1 << 20));

    if (!words.empty())
        accuracy(dictionary, words);

    // Compositions of 20 letters and more, typed a letter at a time.
    const std::vector<std::string> inputs = {
        "nakhonratchasimaphuket",   "sawatdikhrapkhopkhunmak", "krungthepmahanakhonamon",
        "rongphayabanchulalongkon", "chiangmaichiangraiphrae", "mahawitthayalaikasetsat",
    };
    std::vector<double> grown, shrunk, fresh;
    for (int round = 0; round < 20; ++round)
        for (const std::string &input : inputs) {
            CandidateSearch typing(dictionary);
            for (std::size_t n = 1; n < 20; ++n)
                typing.candidates(input.substr(0, n));
            auto start = Clock::now();
            typing.candidates(input.substr(0, 20));
            grown.push_back(microseconds(Clock::now() - start));
            start = Clock::now();
            typing.candidates(input.substr(0, 19));
            shrunk.push_back(microseconds(Clock::now() - start));
            CandidateSearch afresh(dictionary);
            start = Clock::now();
            afresh.candidates(input.substr(0, 20));
            fresh.push_back(microseconds(Clock::now() - start));
        }
    std::printf("bysound-append@20: ratio=%.2f goal=0.5 korvo=%.1fµs baseline=%.1fµs\n", median(grown) / median(fresh),
                median(grown), median(fresh));
    std::printf("bysound-backspace@20: ratio=%.2f goal=0.5 korvo=%.1fµs baseline=%.1fµs\n",
                median(shrunk) / median(fresh), median(shrunk), median(fresh));

    // The longest input read, typed at once and a letter at a time.
    CandidateSearch longest(dictionary);
    const std::string many(MostLetters + 10, 'a');
    std::string text;
    for (const std::string &input : inputs)
        text += input;
    auto start = Clock::now();
    longest.candidates(text);
    std::printf("bysound-longest-input: value=%.1fµs\n", microseconds(Clock::now() - start));
    return 0;
}
