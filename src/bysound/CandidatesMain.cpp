// korvo-candidates: one romanised input a line on standard input, its first
// nine Thai candidates on standard output (UTF-8, tab-separated, one line
// for each input, an empty line when there are none), from the dictionary
// and the rules of Korvo's typing by sound.
#include "CandidateSearch.h"
#include "Dictionary.h"
#include "Tis620.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

namespace {

int usage()
{
    std::cerr << "usage: korvo-candidates [--dictionary FILE]\n"
                 "Reads one romanised input a line; writes its candidates, tab-separated.\n";
    return 2;
}

// Reads standard input a line at a time, keeping at most MostLineBytes of
// each: what a line holds past that is read and dropped, never held, so that
// any input runs in bounded memory.
class LineReader {
public:
    static constexpr std::size_t MostLineBytes = 4096;

    // The next line, false at the end of the input. `cut` tells whether the
    // line was longer than what is kept.
    bool next(std::string &line, bool &cut)
    {
        line.clear();
        cut = false;
        bool any = false;
        for (;;) {
            if (at_ == size_ && !fill())
                return any;
            any = true;
            const char *begin = buffer_.data() + at_;
            const char *end = static_cast<const char *>(std::memchr(begin, '\n', size_ - at_));
            const std::size_t length = std::size_t((end ? end : buffer_.data() + size_) - begin);
            const std::size_t kept = std::min(length, MostLineBytes - line.size());
            line.append(begin, kept);
            cut = cut || kept < length;
            at_ += length + (end ? 1 : 0);
            if (end)
                return true;
        }
    }

private:
    bool fill()
    {
        at_ = 0;
        size_ = std::fread(buffer_.data(), 1, buffer_.size(), stdin);
        return size_ > 0;
    }

    std::array<char, std::size_t{64} << 10> buffer_{};
    std::size_t at_ = 0;
    std::size_t size_ = 0;
};

std::size_t lettersIn(std::string_view line)
{
    return std::size_t(std::count_if(line.begin(), line.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }));
}

}   // namespace

int main(int argc, char **argv)
{
    std::string path = korvo::bysound::SystemDictionaryPath;
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dictionary") == 0 && i + 1 < argc) {
            path = argv[++i];
            chosen = true;
        } else {
            return usage();
        }
    }
    const korvo::bysound::WordListRead read = korvo::bysound::Dictionary::read(path);
    if (!read.words) {
        std::cerr << "korvo-candidates: the word list " << path << ' '
                  << korvo::bysound::describe(read.status, korvo::bysound::WordListLimits.mostBytes);
        if (chosen) {
            std::cerr << '\n';
            return 2;
        }
        std::cerr << ": syllable spellings only\n";
    }
    korvo::bysound::CandidateSearch search(read.words);

    std::string line, out;
    bool cut = false;
    bool toldOfCut = false;
    LineReader input;
    while (input.next(line, cut)) {
        if ((cut || lettersIn(line) > korvo::bysound::MostLetters) && !std::exchange(toldOfCut, true))
            std::cerr << "korvo-candidates: input cut to the first " << korvo::bysound::MostLetters
                      << " letters of a line, which the search reads\n";
        out.clear();
        bool first = true;
        for (const auto &candidate : search.candidates(line)) {
            if (!first)
                out += '\t';
            first = false;
            out += korvo::tis620::toUtf8(candidate.thai);
        }
        out += '\n';
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size())
            return 1;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdin) ? 0 : 1;
}
