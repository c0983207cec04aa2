#include "Dictionary.h"

#include <algorithm>
#include <fstream>

namespace korvo::bysound {

namespace {

// The word of a dictionary line in TIS-620, or empty when the UTF-8 is
// malformed or a character of it is neither ASCII nor Thai. (TIS-620 holds
// the Thai block at a fixed offset: U+0E01-U+0E5B are 0xA1-0xFB.)
std::string tis620Of(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (extra == 4 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0))
            return {};
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (cp >= 0x80 && (cp < 0x0E01 || cp > 0x0E5B))
            return {};
        bytes += char(cp < 0x80 ? cp : cp - 0x0E00 + 0xA0);
        i += extra + 1;
    }
    return bytes;
}

}   // namespace

std::shared_ptr<const Dictionary> Dictionary::read(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        return nullptr;
    std::vector<std::string> words;
    std::string line;
    std::getline(in, line);   // the count of words
    while (std::getline(in, line)) {
        const std::size_t end = std::min(line.find('/'), line.find_first_of("\r\t "));
        std::string word = tis620Of(std::string_view(line).substr(0, end));
        if (!word.empty())
            words.push_back(std::move(word));
    }
    if (words.empty())
        return nullptr;
    return ofWords(std::move(words));
}

std::shared_ptr<const Dictionary> Dictionary::ofWords(std::vector<std::string> words)
{
    auto dictionary = std::make_shared<Dictionary>();
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    dictionary->words_ = std::move(words);
    return dictionary;
}

std::size_t Dictionary::bytesHeld() const
{
    std::size_t bytes = words_.capacity() * sizeof(std::string);
    for (const std::string &word : words_)
        bytes += word.capacity() > 15 ? word.capacity() + 1 : 0;
    return bytes;
}

bool Dictionary::contains(const std::string &word) const
{
    return std::binary_search(words_.begin(), words_.end(), word);
}

}   // namespace korvo::bysound
