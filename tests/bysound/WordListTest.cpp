#include "Dictionary.h"
#include "ThaiText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace korvo::bysound;
using korvo::bysound::test::tis;

namespace {

std::string writeFile(const std::string &text)
{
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
    for (const char byte : tis("กา"))
        prefix = dictionary->step(prefix, static_cast<unsigned char>(byte));
    EXPECT_EQ(prefix.last - prefix.first, 3u);
    EXPECT_TRUE(dictionary->isWord(prefix));
    const auto next = dictionary->firstNext(prefix);
    EXPECT_EQ(dictionary->lastByte(next), static_cast<unsigned char>(tis("ง")[0]));
    EXPECT_TRUE(dictionary->nextAfter(prefix, next).empty());
    EXPECT_TRUE(dictionary->step(prefix, static_cast<unsigned char>(tis("ย")[0])).empty());
}

TEST(WordList, CountsTheCompoundsAWordIsPartOf)
{
    const auto dictionary = Dictionary::ofWords({tis("ข้าว"), tis("ผัด"), tis("ข้าวผัด"), tis("ข้าวต้ม"), tis("ต้ม")});
    const auto wordOf = [&](const std::string &word) {
        auto prefix = dictionary->all();
        for (const char byte : word)
            prefix = dictionary->step(prefix, static_cast<unsigned char>(byte));
        return prefix;
    };
    EXPECT_EQ(dictionary->compounds(wordOf(tis("ข้าว"))), 2);
    EXPECT_EQ(dictionary->compounds(wordOf(tis("ผัด"))), 1);
    EXPECT_EQ(dictionary->compounds(wordOf(tis("ข้าวผัด"))), 0);
    EXPECT_EQ(dictionary->compounds(wordOf(tis("ข้า"))), 0);   // not a word
}

TEST(WordList, ReadsAHunspellFile)
{
    const std::string path = writeFile("4\nกา/AB\nกิน\r\nword\nслово\n\nข้าว\tpo:noun\n");
    const auto dictionary = Dictionary::read(path);
    std::remove(path.c_str());
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->size(), 4u);   // the Cyrillic word is left out
    EXPECT_TRUE(dictionary->contains(tis("กา")));
    EXPECT_TRUE(dictionary->contains(tis("กิน")));
    EXPECT_TRUE(dictionary->contains("word"));
    EXPECT_TRUE(dictionary->contains(tis("ข้าว")));
}

TEST(WordList, IsNullWithoutWords)
{
    EXPECT_EQ(Dictionary::read("/nonexistent/th_TH.dic"), nullptr);
    const std::string path = writeFile("0\n\n\xff\xfe\n");
    EXPECT_EQ(Dictionary::read(path), nullptr);
    std::remove(path.c_str());
}

TEST(WordList, ReadsTheSystemDictionary)
{
    const auto dictionary = Dictionary::read(KORVO_HUNSPELL_TH);
    if (!dictionary)
        GTEST_SKIP() << "no " << KORVO_HUNSPELL_TH;
    EXPECT_GT(dictionary->size(), 50000u);
    EXPECT_LT(dictionary->bytesHeld(), std::size_t(8) << 20);
    EXPECT_TRUE(dictionary->contains(tis("สวัสดี")));
}
