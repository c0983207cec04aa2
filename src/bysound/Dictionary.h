// The words that typing by sound can offer: a dictionary's words as TIS-620
// bytes, searched by prefix.
#pragma once

#include "ByteNames.h"
#include "TextFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::bysound {

// Debian's Thai hunspell dictionary (hunspell-th), read at run time.
inline constexpr const char *SystemDictionaryPath = "/usr/share/hunspell/th_TH.dic";
// The bounds of a word list read: hunspell-th is 1.2 MB, its longest line
// 156 bytes.
inline constexpr TextFileLimits WordListLimits{std::size_t{16} << 20, 1024};
// The longest word kept, in bytes.
inline constexpr std::size_t MostWordBytes = 255;

class Dictionary;

// What reading a word list gave: the words, or why there are none.
struct WordListRead {
    std::shared_ptr<const Dictionary> words;   // null unless the status is Read
    FileStatus status = FileStatus::Read;
};

// The words are held as one block of bytes, each word ended by a zero byte,
// and an array of the words' offsets in sorted order. A prefix is a range of
// that array: the words from `first` to `last` (exclusive) all begin with the
// same `depth` bytes, and a step by one byte narrows the range by a binary
// search and a gallop on the byte at `depth` (the first two bytes' steps come
// from tables). This is a trie without nodes, and a range gives what the
// search wants beside the step: whether the prefix is a word, the words that
// go on from it (to complete a word being typed), the silent tails among them.
// Measured on hunspell-th's 51,682 words: it reads, sorts and indexes them in
// about 35 ms and adds under 2 MiB; a step costs about 50 ns. libdatrie's
// double array steps in about 37 ns, but building it word by word adds about
// 120 ms to each start and 2.5 MiB (shipping it prebuilt would copy the
// dictionary into the package), so the small gain per step does not pay.
class Dictionary {
public:
    struct Prefix {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::uint32_t depth = 0;

        bool empty() const { return first >= last; }
        friend bool operator==(const Prefix &, const Prefix &) = default;
    };

    // The words of a hunspell dictionary file (UTF-8; a count on its first
    // line, then a word a line, "/flags" after it ignored), read as
    // forEachLine reads (only a regular file, within WordListLimits,
    // cancellable). Only words of Thai characters are kept. A file with no
    // such word, or with more other lines than words, is Broken.
    static WordListRead read(const std::string &path, const std::atomic<bool> *cancel = nullptr);
    // A dictionary of the given words, TIS-620 bytes each.
    static std::shared_ptr<const Dictionary> ofWords(std::vector<std::string> words);

    std::size_t size() const { return offsets_.size(); }
    // The memory the dictionary holds, in bytes.
    std::size_t bytesHeld() const;
    bool contains(const std::string &word) const;
    // The index of the word in sorted order, or size() when it is no word.
    std::uint32_t indexOf(std::string_view word) const;

    // The empty prefix: every word.
    Prefix all() const { return {0, std::uint32_t(offsets_.size()), 0}; }
    // The words of `prefix` that go on with `byte` (empty when none do).
    Prefix step(Prefix prefix, unsigned char byte) const;
    // Whether the prefix itself is a word (it sorts first in its range).
    bool isWord(Prefix prefix) const { return !prefix.empty() && byteAt(prefix.first, prefix.depth) == 0; }
    // Whether a longer word begins with the prefix.
    bool goesOn(Prefix prefix) const { return prefix.last - prefix.first > (isWord(prefix) ? 1u : 0u); }
    // The first of the prefixes one byte longer than `prefix`, then the one
    // after `child`: the ways a prefix goes on, in byte order (empty after
    // the last).
    Prefix firstNext(Prefix prefix) const;
    Prefix nextAfter(Prefix prefix, Prefix child) const;
    // The last byte of a prefix that is not empty and not the empty prefix.
    unsigned char lastByte(Prefix prefix) const { return byteAt(prefix.first, prefix.depth - 1); }
    // Calls f(letters, after) for each silent tail that words of `prefix` go
    // on with: one to three letters before a ◌์ (the ◌์ not included), each
    // once, at most `most` of them; `after` is the prefix of the words that
    // go on with the tail and its ◌์. The words of one tail stand together,
    // so each tail costs a few steps however many words share it.
    template <typename F> void forEachTail(Prefix prefix, std::size_t most, F &&f) const
    {
        for (const std::uint32_t at : {prefix.depth + 1, prefix.depth + 2, prefix.depth + 3}) {
            if (at >= tails_.size())
                continue;
            const auto &words = tails_[at];
            auto it = std::lower_bound(words.begin(), words.end(), prefix.first);
            while (it != words.end() && *it < prefix.last && most > 0) {
                const std::string_view tail = word(*it).substr(prefix.depth, at - prefix.depth);
                Prefix after = prefix;
                for (const char letter : tail)
                    after = step(after, static_cast<unsigned char>(letter));
                after = step(after, Thanthakhat);
                if (after.empty())
                    break;   // cannot be: the word at `it` goes on so
                --most;
                f(tail, after);
                it = std::lower_bound(it, words.end(), after.last);
            }
        }
    }
    // The index-th word in sorted order.
    std::string_view word(std::uint32_t index) const { return {bytes_.data() + offsets_[index]}; }

private:
    unsigned char byteAt(std::uint32_t index, std::uint32_t depth) const
    {
        return static_cast<unsigned char>(bytes_[offsets_[index] + depth]);
    }
    void index();
    void findTails();

    std::string bytes_;                      // the words, each ended by a zero byte
    std::vector<std::uint32_t> offsets_;     // where each word begins, sorted by word, distinct
    std::array<Prefix, 256> firstBytes_{};   // the step from the empty prefix, by byte
    std::vector<Prefix> secondBytes_;        // the step from each one-byte prefix, by both bytes
    // For each position, the words (by index, in order) with a ◌์ there.
    std::vector<std::vector<std::uint32_t>> tails_;
};

}   // namespace korvo::bysound
