/*
 * Checks the word list both ways it can be made: from words in memory and from a file on disk.
 * Expected words are written as UTF-8 and pass through tis(), because lookups and prefix steps
 * work on TIS-620 bytes. The file tests write scratch files, read them back and delete them, and
 * they compare the returned status as well as the words. The last test depends on a dictionary
 * installed on the machine and is skipped when none can be read.
 */
#include "Dictionary.h"
#include "ThaiText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvo::bysound;
using korvo::bysound::test::tis;

namespace {

// Returns the path of a new file holding exactly these bytes; the caller removes it. The temporary
// stream is destroyed at the end of its statement, so the text is flushed before the path is
// returned.
std::string writeFile(const std::string &text)
{
    // A writable array, since mkstemp replaces the X's in place.
    char name[] = "/tmp/korvo-bysound-dicXXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

}   // namespace

TEST(WordList, OfWordsKeepsEachWordOnce)
{
    const auto dictionary = Dictionary::ofWords({tis("กา"), tis("กิน"), tis("กา"), "", tis("ข้าว")});
    EXPECT_EQ(dictionary->size(), 3u);
    EXPECT_TRUE(dictionary->contains(tis("กิน")));
    EXPECT_TRUE(dictionary->contains(tis("ข้าว")));
    EXPECT_FALSE(dictionary->contains(tis("กี")));
    EXPECT_FALSE(dictionary->contains(tis("ก")));   // a prefix, not a word
    EXPECT_FALSE(dictionary->contains(""));
    EXPECT_GT(dictionary->bytesHeld(), 0u);
}

TEST(WordList, StepsNarrowToTheWordsOfAPrefix)
{
    const auto dictionary = Dictionary::ofWords({tis("กา"), tis("กาง"), tis("กางเกง"), tis("ขา")});
    auto prefix = dictionary->all();
    // One step per TIS-620 byte, so two steps here.
    for (const char byte : tis("กา"))
        prefix = dictionary->step(prefix, static_cast<unsigned char>(byte));
    // The range is half-open: กา, กาง and กางเกง remain, and ขา is outside.
    EXPECT_EQ(prefix.last - prefix.first, 3u);
    EXPECT_TRUE(dictionary->isWord(prefix));
    // Both longer words go on with ง, so there is one distinct next byte and nothing after it.
    const auto next = dictionary->firstNext(prefix);
    EXPECT_EQ(dictionary->lastByte(next), static_cast<unsigned char>(tis("ง")[0]));
    EXPECT_TRUE(dictionary->nextAfter(prefix, next).empty());
    EXPECT_TRUE(dictionary->step(prefix, static_cast<unsigned char>(tis("ย")[0])).empty());
}

TEST(WordList, ReadsAHunspellFile)
{
    const std::string path = writeFile("4\nกา/AB\nกิน\r\nword\nслово\n\nข้าว\tpo:noun\nไก่");
    const auto dictionary = Dictionary::read(path).words;
    // Removed before the assertion, which would leave the test on failure and the file behind.
    std::remove(path.c_str());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->size(), 4u);   // the Latin and the Cyrillic words are left out
    EXPECT_TRUE(dictionary->contains(tis("กา")));
    EXPECT_TRUE(dictionary->contains(tis("กิน")));
    EXPECT_TRUE(dictionary->contains(tis("ข้าว")));
    EXPECT_TRUE(dictionary->contains(tis("ไก่")));   // the last line, without its end
}

// Whatever lies at the path, the reading ends with a status that says what
// it found, and with words only when it is a word list.
TEST(WordList, SaysWhyAFileGivesNoWords)
{
    char folder[] = "/tmp/korvo-wordlistXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string base = folder;
    const std::string fifo = base + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Five lines that are not words stand against one that is.
    const std::string garbage
        = writeFile(std::string(4000, '\xff') + "\nกา\n" + std::string(3000, 'x') + "\n" + "a\nb\nc\n");
    const std::string longLines = writeFile("2\n" + std::string(5000, 'a') + "\n" + std::string(5000, 'b') + "\nกา\n");
    const std::string empty = writeFile("0\n\n\xff\xfe\n");
    const std::string large = writeFile("");
    // Sets the size one byte past the limit without writing that much data.
    ASSERT_EQ(truncate(large.c_str(), off_t(WordListLimits.mostBytes) + 1), 0);
    const struct {
        std::string path;
        FileStatus status;
    } cases[] = {
        {"/nonexistent/th_TH.dic", FileStatus::Missing},
        {base, FileStatus::NotRegular},
        {fifo, FileStatus::NotRegular},   // refused at once, though no one writes it
        {"/dev/zero", FileStatus::NotRegular},
        {"/dev/null", FileStatus::NotRegular},
        {large, FileStatus::TooLarge},
        {garbage, FileStatus::Broken},     // more lines that are not words than words
        {longLines, FileStatus::Broken},   // lines past the bound count against it
        {empty, FileStatus::Broken},       // no word at all
    };
    for (const auto &c : cases) {
        const WordListRead read = Dictionary::read(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.words, nullptr) << c.path;
        EXPECT_FALSE(describe(read.status, WordListLimits.mostBytes).empty());
    }
    // Set before the read begins; the second read of the same file shows that the flag, not the
    // content, decides the status.
    const std::atomic<bool> cancelled{true};
    const std::string one = writeFile("1\nกา\n");
    EXPECT_EQ(Dictionary::read(one, &cancelled).status, FileStatus::Cancelled);
    EXPECT_EQ(Dictionary::read(one).status, FileStatus::Read);
    // The fifo lies inside the folder, and rmdir removes only an empty one.
    for (const std::string &file : {fifo, garbage, longLines, empty, large, one})
        std::remove(file.c_str());
    rmdir(folder);
}

TEST(WordList, ReadsTheSystemDictionary)
{
    const auto dictionary = Dictionary::read(KORVO_HUNSPELL_TH).words;
    if (!dictionary)
        GTEST_SKIP() << "no " << KORVO_HUNSPELL_TH;
    EXPECT_GT(dictionary->size(), 50000u);
    // The bound is 8 MiB.
    EXPECT_LT(dictionary->bytesHeld(), std::size_t(8) << 20);
    EXPECT_TRUE(dictionary->contains(tis("สวัสดี")));
}
