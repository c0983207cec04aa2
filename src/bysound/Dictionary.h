// The words that typing by sound can offer: a dictionary's words as TIS-620
// bytes, searched by prefix.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace korvo::bysound {

// Debian's Thai hunspell dictionary (hunspell-th), read at run time.
inline constexpr const char *SystemDictionaryPath = "/usr/share/hunspell/th_TH.dic";

class Dictionary {
public:
    // The words of a hunspell dictionary file (UTF-8; a count on its first
    // line, then a word a line, "/flags" after it ignored). Words with a
    // character that TIS-620 lacks are left out. Null when the file cannot
    // be read or holds no word.
    static std::shared_ptr<const Dictionary> read(const std::string &path);
    // A dictionary of the given words, TIS-620 bytes each.
    static std::shared_ptr<const Dictionary> ofWords(std::vector<std::string> words);

    std::size_t size() const { return words_.size(); }
    // The memory the dictionary holds, in bytes.
    std::size_t bytesHeld() const;
    bool contains(const std::string &word) const;

private:
    std::vector<std::string> words_;   // sorted, distinct
};

}   // namespace korvo::bysound
