#include "Dictionary.h"

#include "ByteStrings.h"
#include "Tis620.h"

#include <algorithm>
#include <cstring>

namespace korvo::bysound {

namespace {

// Appends the word of a dictionary line in TIS-620 and returns true, or
// appends nothing and returns false when the UTF-8 is malformed, the word is
// longer than the longest kept, or a character of it is not a Thai letter,
// mark or digit (U+0E01-U+0E5B): the search spells only Thai.
bool appendWord(std::string &bytes, std::string_view utf8)
{
    const std::size_t start = bytes.size();
    if (utf8.empty() || utf8.size() > 3 * MostWordBytes || !tis620::appendFromUtf8(bytes, utf8))
        return false;
    const bool thai = isThaiWord(std::string_view(bytes).substr(start));
    if (!thai)
        bytes.resize(start);
    return thai;
}

}   // namespace

WordListRead Dictionary::read(const std::string &path, const std::atomic<bool> *cancel)
{
    auto dictionary = std::make_shared<Dictionary>();
    std::size_t others = 0;   // lines that are neither a word nor empty
    const LinesRead lines = forEachLine(
        path, WordListLimits,
        [&](std::string_view line, std::size_t number) {
            if (number == 0)
                return;   // the count of words
            const std::string_view word = line.substr(0, std::min(line.find('/'), line.find_first_of("\r\t ")));
            const auto offset = std::uint32_t(dictionary->bytes_.size());
            if (appendWord(dictionary->bytes_, word)) {
                dictionary->bytes_ += '\0';
                dictionary->offsets_.push_back(offset);
            } else if (!word.empty()) {
                ++others;
            }
        },
        cancel);
    if (lines.status != FileStatus::Read)
        return {nullptr, lines.status};
    if (dictionary->offsets_.empty() || others + lines.skipped > dictionary->offsets_.size())
        return {nullptr, FileStatus::Broken};
    dictionary->index();
    return {std::move(dictionary), FileStatus::Read};
}

std::shared_ptr<const Dictionary> Dictionary::ofWords(std::vector<std::string> words)
{
    // Sorted first, the words' offsets come out nearly in order.
    std::sort(words.begin(), words.end());
    auto dictionary = std::make_shared<Dictionary>();
    for (const std::string &word : words) {
        if (word.empty() || word.find('\0') != std::string::npos)
            continue;
        dictionary->offsets_.push_back(std::uint32_t(dictionary->bytes_.size()));
        dictionary->bytes_ += word;
        dictionary->bytes_ += '\0';
    }
    dictionary->index();
    return dictionary;
}

void Dictionary::index()
{
    const char *base = bytes_.data();
    const auto less = [base](std::uint32_t a, std::uint32_t b) { return std::strcmp(base + a, base + b) < 0; };
    const auto same = [base](std::uint32_t a, std::uint32_t b) { return std::strcmp(base + a, base + b) == 0; };
    std::sort(offsets_.begin(), offsets_.end(), less);
    offsets_.erase(std::unique(offsets_.begin(), offsets_.end(), same), offsets_.end());
    offsets_.shrink_to_fit();
    bytes_.shrink_to_fit();
    for (unsigned byte = 1; byte < 256; ++byte)
        firstBytes_[byte] = step(all(), static_cast<unsigned char>(byte));
    std::vector<Prefix> second(std::size_t(256) * 256);
    secondBytes_.clear();
    for (unsigned first = 1; first < 256; ++first)
        if (!firstBytes_[first].empty())
            for (unsigned next = 1; next < 256; ++next)
                second[first * 256 + next] = step(firstBytes_[first], static_cast<unsigned char>(next));
    secondBytes_ = std::move(second);
    findTails();
}

void Dictionary::findTails()
{
    tails_.clear();
    for (std::uint32_t index = 0; index < offsets_.size(); ++index) {
        const std::string_view current = word(index);
        for (std::size_t at = current.find(char(Thanthakhat)); at != std::string_view::npos;
             at = current.find(char(Thanthakhat), at + 1)) {
            if (tails_.size() <= at)
                tails_.resize(at + 1);
            tails_[at].push_back(index);
        }
    }
}

// The index of a word, or size() when it is not one.
std::uint32_t Dictionary::indexOf(std::string_view word) const
{
    Prefix prefix = all();
    for (const char byte : word) {
        prefix = step(prefix, static_cast<unsigned char>(byte));
        if (prefix.empty())
            return std::uint32_t(size());
    }
    return isWord(prefix) ? prefix.first : std::uint32_t(size());
}

Dictionary::Prefix Dictionary::step(Prefix prefix, unsigned char byte) const
{
    if (prefix.empty() || byte == 0)
        return {prefix.first, prefix.first, prefix.depth + 1};
    if (prefix.depth == 0 && prefix.last - prefix.first == offsets_.size() && firstBytes_[byte].depth == 1)
        return firstBytes_[byte];
    if (prefix.depth == 1 && !secondBytes_.empty()) {
        const unsigned first = byteAt(prefix.first, 0);
        if (firstBytes_[first] == prefix)
            return secondBytes_[first * 256 + byte];
    }
    // Below the range's first word only when it is the prefix itself.
    std::uint32_t lo = prefix.first;
    std::uint32_t hi = prefix.last;
    // The first word whose byte at depth is not below `byte`.
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (byteAt(mid, prefix.depth) < byte)
            lo = mid + 1;
        else
            hi = mid;
    }
    const std::uint32_t first = lo;
    // The range that goes on with `byte` is mostly short: gallop to its end.
    std::uint32_t stride = 1;
    hi = lo;
    while (hi < prefix.last && byteAt(hi, prefix.depth) == byte) {
        lo = hi + 1;
        hi = std::min(prefix.last, hi + stride);
        stride *= 2;
    }
    if (hi > prefix.last)
        hi = prefix.last;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (byteAt(mid, prefix.depth) <= byte)
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo, prefix.depth + 1};
}

Dictionary::Prefix Dictionary::firstNext(Prefix prefix) const
{
    const std::uint32_t first = isWord(prefix) ? prefix.first + 1 : prefix.first;
    if (first >= prefix.last)
        return {first, first, prefix.depth + 1};
    return step(prefix, byteAt(first, prefix.depth));
}

Dictionary::Prefix Dictionary::nextAfter(Prefix prefix, Prefix child) const
{
    if (child.last >= prefix.last)
        return {prefix.last, prefix.last, prefix.depth + 1};
    return step(prefix, byteAt(child.last, prefix.depth));
}

std::size_t Dictionary::bytesHeld() const
{
    std::size_t bytes = bytes_.capacity() + offsets_.capacity() * sizeof(std::uint32_t) + sizeof(firstBytes_)
                        + secondBytes_.capacity() * sizeof(Prefix);
    for (const auto &words : tails_)
        bytes += sizeof(std::vector<std::uint32_t>) + words.capacity() * sizeof(std::uint32_t);
    return bytes;
}

bool Dictionary::contains(const std::string &word) const { return indexOf(word) < size(); }

}   // namespace korvo::bysound
