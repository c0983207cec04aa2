// How often Thai words are written, from the Thai National Corpus and the
// Thai Textbook Corpus (data/thai-word-frequency, CC0): compiled into the
// program at build time (tools/word_frequency_table), so that it costs no
// file and no reading but a pass over the table when the word list arrives.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace korvo::bysound {

// Lines of "word<TAB>per-billion\n": each word, in TIS-620, once, with how
// many times in a billion written words it stands, the two corpora weighed
// alike.
extern const std::string_view WordFrequencyTable;

// Calls f(word, perBillion) for each word of the table.
template <typename F> void forEachWordFrequency(F &&f)
{
    std::string_view rest = WordFrequencyTable;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t tab = line.find('\t');
        std::uint32_t perBillion = 0;
        if (tab != std::string_view::npos)
            std::from_chars(line.data() + tab + 1, line.data() + line.size(), perBillion);
        if (tab != std::string_view::npos && perBillion > 0)
            f(line.substr(0, tab), perBillion);
    }
}

}   // namespace korvo::bysound
