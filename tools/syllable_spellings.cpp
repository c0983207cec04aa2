// Compiles how often each Thai spelling of a syllable is written, into the
// table that typing by sound composes unknown words with (a name, say):
// every spelling that the romanisation's tables can make of one syllable
// (an onset's letters, a vowel's template, a tone mark or none, a coda's
// letters) is counted where it stands in the words of the frequency lists
// and, when given, of a hunspell word list, each word counting once and a
// little more the more often it is written. A spelling that no word holds
// is left out. The words must start or end a syllable where the spelling
// starts and ends: no vowel sign, tone mark or ◌์ after it, no following
// vowel before it.
//   syllable_spellings OUTPUT.cpp FREQUENCY-LIST... [--words HUNSPELL.dic]
#include "ByteStrings.h"
#include "CppStringLiteral.h"
#include "Romanisation.h"
#include "Tis620.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using namespace korvo;
using namespace korvo::bysound::romanisation;

std::string lettersOf(const Letters &letters)
{
    std::string out;
    for (const Byte b : letters)
        if (b != 0)
            out += char(b);
    return out;
}

// Every Thai spelling the tables make of one syllable.
std::set<std::string> spellings()
{
    std::set<std::string> onsets;
    for (const Sound &onset : Onsets)
        onsets.insert(lettersOf(onset.thai));
    for (const Sound &onset : NoOnset)
        onsets.insert(lettersOf(onset.thai));
    std::set<std::string> codas;
    for (const Sound &coda : Codas)
        codas.insert(lettersOf(coda.thai));
    std::vector<std::string> tones;
    for (const Sound &tone : Tones)
        tones.push_back(lettersOf(tone.thai));
    std::set<std::string> out;
    for (const VowelTemplate &pattern : VowelTemplates) {
        std::vector<std::string> partial{""};
        for (const Byte slot : pattern.pattern) {
            if (slot == 0)
                break;
            const auto fill = [&](const auto &choices) {
                std::vector<std::string> next;
                for (const std::string &p : partial)
                    for (const std::string &choice : choices)
                        next.push_back(p + choice);
                partial = std::move(next);
            };
            if (slot == OnsetSlot)
                fill(onsets);
            else if (slot == ToneSlot)
                fill(tones);
            else if (slot == CodaSlot)
                fill(codas);
            else if (slot != HeardNSlot)
                fill(std::vector<std::string>{std::string(1, char(slot))});
        }
        out.insert(partial.begin(), partial.end());
    }
    return out;
}

bool followsInSyllable(Byte b)
{
    return b == MaiHanAkat || (b >= SaraA && b <= SaraUu) || (b >= Maitaikhu && b <= Thanthakhat) || b == SaraAa
           || b == SaraAm;
}

bool readWords(const char *path, bool hunspell, std::map<std::string, double> &weights)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    bool first = true;
    double total = 0;
    while (std::getline(in, line)) {
        if (hunspell && std::exchange(first, false))
            continue;   // the count of words
        std::string_view word = line;
        double perBillion = 0;
        if (hunspell) {
            word = word.substr(0, word.find('/'));
        } else {
            const std::size_t tab = word.find('\t');
            if (tab == std::string_view::npos)
                continue;
            const double count = std::strtod(line.c_str() + tab + 1, nullptr);
            if (line.starts_with("#total\t")) {
                total = count;
                continue;
            }
            perBillion = total > 0 ? count / total * 1e9 : 0;
            word = word.substr(0, tab);
        }
        if (auto bytes = tis620::fromUtf8(word); bytes && isThaiWord(*bytes))
            weights[*bytes] = std::max(weights[*bytes], perBillion);
    }
    return true;
}

}   // namespace

int main(int argc, char **argv)
{
    std::vector<std::pair<const char *, bool>> inputs;
    const char *output = argc > 1 ? argv[1] : nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--words" && i + 1 < argc)
            inputs.emplace_back(argv[++i], true);
        else
            inputs.emplace_back(argv[i], false);
    }
    if (!output || inputs.empty()) {
        std::cerr << "usage: syllable_spellings OUTPUT.cpp FREQUENCY-LIST... [--words HUNSPELL.dic]\n";
        return 2;
    }
    std::map<std::string, double> words;   // each word and its highest count in a billion
    for (const auto &[path, hunspell] : inputs)
        if (!readWords(path, hunspell, words)) {
            if (hunspell)
                continue;   // the frequency lists alone then
            std::cerr << "syllable_spellings: cannot read " << path << '\n';
            return 1;
        }
    // A word counts once, and more on a logarithmic scale the more often it
    // is written.
    const std::set<std::string> all = spellings();
    std::size_t longest = 0;
    for (const std::string &s : all)
        longest = std::max(longest, s.size());
    std::unordered_map<std::string, double> counts;
    for (const auto &[word, perBillion] : words) {
        const double weight = 1.0 + std::log1p(perBillion / 1000.0);
        for (std::size_t begin = 0; begin < word.size(); ++begin) {
            const Byte before = begin > 0 ? Byte(word[begin - 1]) : 0;
            if (before >= SaraE && before <= SaraAiMaimalai)
                continue;
            for (std::size_t size = 1; size <= longest && begin + size <= word.size(); ++size) {
                const std::size_t end = begin + size;
                if (end < word.size() && followsInSyllable(Byte(word[end])))
                    continue;
                const std::string piece = word.substr(begin, size);
                if (all.count(piece))
                    counts[piece] += weight;
            }
        }
    }
    std::map<std::string, long> table;   // sorted by bytes
    for (const auto &[spelling, count] : counts)
        table[spelling] = std::lround(count * 10);
    std::ofstream out(output);
    out << "// Generated by tools/syllable_spellings; do not edit.\n"
           "#include \"SyllableSpellings.h\"\n\n"
           "namespace korvo::bysound {\n\n"
           "const std::string_view SyllableSpellingTable(\n";
    std::string row;
    for (const auto &[spelling, count] : table) {
        if (count <= 0)
            continue;
        row = spelling + '\t' + std::to_string(count) + '\n';
        korvo::tools::writeStringLiteralLine(out, row);
    }
    out << ");\n\n}   // namespace korvo::bysound\n";
    return out ? 0 : 1;
}
