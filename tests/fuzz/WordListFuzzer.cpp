// Any bytes as a word list: the reading ends with a definite status and never
// a crash, in bounded memory (the run's RSS limit), and what it keeps is a
// word list: with words only when read, each word Thai, found by the search's
// own look-up, each once and in order.
#include "ByteNames.h"
#include "Dictionary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

using namespace korvo;

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "reading a word list broke a rule: %s\n", why);
    std::abort();
}

// One file, written anew for each input.
const std::string &listPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/korvo-wordlist-fuzzXXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            fail("no temporary file");
        close(fd);
        return std::string(name);
    }();
    return path;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(listPath().c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        fail("the input could not be written");
    const bysound::WordListRead read = bysound::Dictionary::read(listPath());
    if (read.status != bysound::FileStatus::Read) {
        if (read.words)
            fail("words kept from a file that was not read");
        if (read.status != bysound::FileStatus::Broken)
            fail("a regular file of bounded size read as something else");
        return 0;
    }
    if (!read.words || read.words->size() == 0)
        fail("a file read with no words");
    std::string_view previous;
    for (std::uint32_t index = 0; index < read.words->size(); ++index) {
        const std::string_view word = read.words->word(index);
        if (word.empty() || word.size() > bysound::MostWordBytes)
            fail("a word empty or longer than the longest kept");
        for (const char c : word)
            if (Byte(c) < KoKai || Byte(c) > Khomut)
                fail("a word kept with a byte that is not Thai");
        if (index > 0 && !(previous < word))
            fail("the words not distinct and in order");
        if (!read.words->contains(std::string(word)))
            fail("a word kept that the look-up does not find");
        previous = word;
    }
    return 0;
}
