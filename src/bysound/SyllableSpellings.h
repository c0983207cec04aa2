// How often each Thai spelling of one syllable is written in words, counted
// at build time (tools/syllable_spellings) over the words of the frequency
// lists and of hunspell-th where the build had it: what a syllable that no
// dictionary word spells (a syllable of a name) is written with.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace korvo::bysound {

// Lines of "spelling<TAB>weight\n", in byte order, each spelling in TIS-620
// once: the words that hold the spelling where a syllable may stand, each
// counted ten times and more the more often it is written.
extern const std::string_view SyllableSpellingTable;

// Calls f(spelling, weight) for each spelling of the table.
template <typename F> void forEachSyllableSpelling(F &&f)
{
    std::string_view rest = SyllableSpellingTable;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t tab = line.find('\t');
        std::uint32_t weight = 0;
        if (tab != std::string_view::npos)
            std::from_chars(line.data() + tab + 1, line.data() + line.size(), weight);
        if (tab != std::string_view::npos && weight > 0)
            f(line.substr(0, tab), weight);
    }
}

}   // namespace korvo::bysound
