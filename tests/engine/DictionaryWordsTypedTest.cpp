// Every word of Debian's Thai dictionary (hunspell-th) that has a tone mark
// before sara aa, typed in the order the word sounds (the consonant, its
// vowel marks, sara aa, then the tone), comes out spelled as the dictionary
// spells it. Without the dictionary the test shows as skipped.
#include "Tis620.h"
#include "Typist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace korvo::test {
namespace {

bool isConsonant(Byte b) { return b >= KoKai && b <= HoNokhuk; }
bool isTone(Byte b) { return b >= MaiEk && b <= Thanthakhat; }

// The keys of the word in sound order: each tone that stands between a
// consonant's cluster and sara aa typed after the sara aa instead; empty
// when the word has no such tone.
std::string soundOrder(const std::string &word)
{
    std::string keys = word;
    bool moved = false;
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        if (!isTone(Byte(keys[i])) || Byte(keys[i + 1]) != SaraAa)
            continue;
        std::size_t base = i;
        while (base > 0 && !isConsonant(Byte(keys[base - 1])) && i - base < 2)
            --base;
        if (base == 0 || !isConsonant(Byte(keys[base - 1])))
            continue;
        std::swap(keys[i], keys[i + 1]);
        moved = true;
        ++i;
    }
    return moved ? keys : std::string();
}

TEST(DictionaryWordsTyped, WordsWithAToneBeforeSaraAaComeOutSpelledAsTheDictionarySpellsThem)
{
    std::ifstream dictionary(KORVO_HUNSPELL_TH);
    if (!dictionary)
        GTEST_SKIP() << "no Thai dictionary at " << KORVO_HUNSPELL_TH;
    std::string line;
    std::getline(dictionary, line);   // the number of words
    int typed = 0;
    std::vector<std::string> misspelled;
    while (std::getline(dictionary, line)) {
        const std::string entry = line.substr(0, line.find('/'));
        const std::optional<std::string> bytes = tis620::fromUtf8(entry);
        if (!bytes)
            continue;
        const std::string keys = soundOrder(*bytes);
        if (keys.empty())
            continue;
        Typist t{MemoryEditLine(), Mode::Off};
        t.type(keys);
        ++typed;
        if (t.line.text() != *bytes && misspelled.size() < 10)
            misspelled.push_back(entry + " came out as " + hex(t.line.text()));
    }
    EXPECT_GT(typed, 5000) << "the dictionary has fewer such words than Debian's";
    for (const std::string &word : misspelled)
        ADD_FAILURE() << word;
}

}   // namespace
}   // namespace korvo::test
