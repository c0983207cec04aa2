#include "CandidateSearch.h"
#include "Costs.h"
#include "ThaiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace korvo::bysound;
using korvo::bysound::test::tis;
using korvo::bysound::test::utf8;

namespace {

// A small dictionary for exact cases.
std::shared_ptr<const Dictionary> words()
{
    static const auto dictionary = [] {
        std::vector<std::string> list;
        for (const char *word : {"สวัสดี", "ครับ",  "ขอบคุณ", "สบาย", "ดี",   "เจริญ", "นคร",  "ราช",  "สีมา",   "ภูมิ",
                                 "จันทร์", "สมุทร", "ไทย",   "กิน",   "ข้าว", "เขา",  "เข้า",  "ขาว",  "สม",    "ไป",
                                 "มา",   "เมือง", "เบียร์",  "ศรี",   "เหตุ", "ใหญ่",  "อร่อย", "บรรจุ", "สวรรค์", "ชัย"})
            list.push_back(tis(word));
        return Dictionary::ofWords(list);
    }();
    return dictionary;
}

std::string first(CandidateSearch &search, const std::string &romanised)
{
    const auto candidates = search.candidates(romanised);
    return candidates.empty() ? std::string("(none)") : utf8(candidates.front().thai);
}

// Whether TIS-620 Thai is in the standard stored order: every vowel above or
// below and every mark on a consonant (a tone mark perhaps on the vowel
// above or below it), a leading vowel before a consonant. Latin letters,
// kept as typed where no Thai spelling reads them, stand between.
bool inStoredOrder(const std::string &thai)
{
    const auto consonant = [](unsigned char b) { return b >= 0xA1 && b <= 0xCE; };
    const auto aboveOrBelow = [](unsigned char b) { return b == 0xD1 || (b >= 0xD4 && b <= 0xDA) || b == 0xE7; };
    const auto tone = [](unsigned char b) { return b >= 0xE8 && b <= 0xEB; };
    for (std::size_t i = 0; i < thai.size(); ++i) {
        const auto b = static_cast<unsigned char>(thai[i]);
        const auto before = i > 0 ? static_cast<unsigned char>(thai[i - 1]) : 0;
        if (b >= 'a' && b <= 'z')
            continue;
        if (b < 0xA1 || b > 0xFB)
            return false;
        if (aboveOrBelow(b) && !consonant(before))
            return false;
        if (tone(b) && !consonant(before) && !(aboveOrBelow(before) && before != 0xE7))
            return false;
        if (b == 0xEC && !consonant(before) && before != 0xD4 && before != 0xD8)
            return false;
        if ((b == 0xD0 || b == 0xD2 || b == 0xD3) && i == 0)
            return false;
        if (b >= 0xE0 && b <= 0xE4 && (i + 1 == thai.size() || !consonant(static_cast<unsigned char>(thai[i + 1]))))
            return false;
    }
    return !thai.empty();
}

std::string randomInput(std::mt19937 &random, std::size_t most, bool anyByte)
{
    static const std::string letters = "aaaeeiioouuuhhkkgnnmmrrlltttdpphbsscwyfj -'";
    std::string input(std::uniform_int_distribution<std::size_t>(0, most)(random), ' ');
    for (char &c : input)
        c = anyByte ? char(std::uniform_int_distribution<int>(0, 255)(random))
                    : letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    return input;
}

}   // namespace

// Romanised input and the Thai it should offer first: RTGS, the informal
// spellings people type, and the Thai spelling rules that no romanisation
// writes (implicit vowels, leading vowels before an implicit "a", a linking
// syllable, silent letters).
TEST(CandidateSearch, OffersTheWordOfASpellingFirst)
{
    const struct {
        const char *romanised;
        const char *thai;
    } cases[] = {
        {"sawatdi", "สวัสดี"},
        {"sawasdee", "สวัสดี"},
        {"sawatdee", "สวัสดี"},
        {"SaWatDi", "สวัสดี"},
        {"sa-wat-di", "สวัสดี"},
        {"sa'wat'di", "สวัสดี"},
        {"khopkhun", "ขอบคุณ"},
        {"kopkun", "ขอบคุณ"},
        {"khop khun", "ขอบคุณ"},
        {"sabai", "สบาย"},
        {"sabay", "สบาย"},
        {"charoen", "เจริญ"},
        {"jaroen", "เจริญ"},
        {"nakhon", "นคร"},
        {"ratchasima", "ราชสีมา"},
        {"phum", "ภูมิ"},
        {"chan", "จันทร์"},
        {"samut", "สมุทร"},
        {"si", "ศรี"},
        {"het", "เหตุ"},
        {"bia", "เบียร์"},
        {"bear", "เบียร์"},
        {"thai", "ไทย"},
        {"mueang", "เมือง"},
        {"muang", "เมือง"},
        {"yai", "ใหญ่"},
        {"aroi", "อร่อย"},
        {"banchu", "บรรจุ"},
        {"sawan", "สวรรค์"},
        {"chaiyaphum", "ชัยภูมิ"},
        {"sawatdi khrap", "สวัสดีครับ"},
        {"sawatdikrap", "สวัสดีครับ"},
        {"sabai di", "สบายดี"},
        {"nakhon ratchasima", "นครราชสีมา"},
    };
    CandidateSearch search(words());
    for (const auto &c : cases)
        EXPECT_EQ(first(search, c.romanised), c.thai) << c.romanised;
}

TEST(CandidateSearch, OffersEverySpellingOfTheSameSoundOnce)
{
    CandidateSearch search(words());
    const auto candidates = search.candidates("khao");
    std::vector<std::string> thai;
    thai.reserve(candidates.size());
    for (const Candidate &candidate : candidates)
        thai.push_back(utf8(candidate.thai));
    for (const char *word : {"ข้าว", "เขา", "เข้า", "ขาว"})
        EXPECT_NE(std::find(thai.begin(), thai.end(), word), thai.end()) << word;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_TRUE(candidates[i].fromDictionary || i >= 4);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(candidates[i].thai, candidates[j].thai);
            EXPECT_LE(candidates[j].cost, candidates[i].cost);
        }
    }
    EXPECT_LE(search.candidates("khao", 2).size(), 2u);
    EXPECT_TRUE(search.candidates("khao", 0).empty());
}

// Syllables that no dictionary word spells are composed from the likeliest
// spelling of each (the one words write most of those its rows make), with
// a dictionary after its words, and without one: "khon" is คน, which words
// write far more than ขน, though kh is ข first.
TEST(CandidateSearch, ComposesWhatTheDictionaryLacks)
{
    const struct {
        const char *romanised;
        const char *withoutDictionary;
    } cases[] = {
        {"kin", "กิน"},      {"somchai", "สมใจ"},      {"khon", "คน"},
        {"mueang", "เมือง"}, {"chiang mai", "เฉียงไม่"}, {"krabi", "กระบิ"},
    };
    CandidateSearch withWords(words());
    CandidateSearch without;
    EXPECT_FALSE(without.hasDictionary());
    for (const auto &c : cases) {
        EXPECT_EQ(first(without, c.romanised), c.withoutDictionary) << c.romanised;
        for (const Candidate &candidate : without.candidates(c.romanised))
            EXPECT_FALSE(candidate.fromDictionary);
    }
    // An informal spelling costs what it costs in a word: g for k.
    EXPECT_GT(without.candidates("gai").front().cost, without.candidates("kai").front().cost);
    const auto somsak = withWords.candidates("somsak");
    ASSERT_FALSE(somsak.empty());
    EXPECT_FALSE(somsak.front().fromDictionary);
    EXPECT_GT(somsak.front().cost, withWords.candidates("sawatdi").front().cost);
}

// The beginning of a word being typed offers a word that goes on from it.
TEST(CandidateSearch, CompletesAWordBeingTyped)
{
    CandidateSearch search(words());
    for (const char *romanised : {"sawatd", "sawat", "sawatdikhr", "khopkh"}) {
        const auto candidates = search.candidates(romanised);
        ASSERT_FALSE(candidates.empty()) << romanised;
        EXPECT_TRUE(candidates.front().fromDictionary) << romanised;
    }
    EXPECT_EQ(first(search, "sawatd"), "สวัสดี");
    EXPECT_EQ(first(search, "sawatdikhr"), "สวัสดีครับ");
}

TEST(CandidateSearch, GrowingAndShrinkingGiveWhatAFreshSearchGives)
{
    std::mt19937 random(7);
    CandidateSearch typing(words());
    for (int round = 0; round < 40; ++round) {
        const std::string input
            = round % 4 == 0 ? "sawatdikhrapkhopkhunnakhonratchasima" : randomInput(random, 30, false);
        for (std::size_t n = 0; n <= input.size(); ++n) {
            CandidateSearch fresh(words());
            ASSERT_EQ(typing.candidates(input.substr(0, n)), fresh.candidates(input.substr(0, n)))
                << input.substr(0, n);
        }
        for (std::size_t n = input.size(); n-- > 0;) {
            CandidateSearch fresh(words());
            ASSERT_EQ(typing.candidates(input.substr(0, n)), fresh.candidates(input.substr(0, n)))
                << input.substr(0, n);
        }
    }
}

TEST(CandidateSearch, ReadsAtMostMostLetters)
{
    std::string input;
    while (input.size() < MostLetters + 30)
        input += "sawatdi";
    CandidateSearch search(words());
    CandidateSearch other(words());
    const auto candidates = search.candidates(input);
    EXPECT_FALSE(candidates.empty());
    EXPECT_EQ(candidates, other.candidates(input.substr(0, MostLetters)));
    EXPECT_EQ(candidates, other.candidates(input.substr(0, MostLetters + 1)));
}

TEST(CandidateSearch, TakesAnyBytes)
{
    std::mt19937 random(11);
    CandidateSearch search(words());
    CandidateSearch without;
    for (const std::string &input :
         {std::string(), std::string(" -'"), std::string("1234!?"), std::string("\0\xff\x80", 3), std::string("xqz"),
          std::string(200, 'a'), std::string(100, '-')}) {
        for (const Candidate &candidate : search.candidates(input))
            EXPECT_TRUE(inStoredOrder(candidate.thai));
        without.candidates(input);
    }
    EXPECT_TRUE(search.candidates("").empty());
    EXPECT_TRUE(search.candidates("123").empty());
    EXPECT_EQ(search.candidates("sawatdi 123"), search.candidates("sawatdi"));
    for (int round = 0; round < 300; ++round) {
        const std::string input = randomInput(random, 80, true);
        search.candidates(input);
        without.candidates(input);
    }
}

TEST(CandidateSearch, OffersThaiInStoredOrder)
{
    std::mt19937 random(3);
    CandidateSearch search(words());
    CandidateSearch without;
    for (int round = 0; round < 400; ++round) {
        const std::string input = randomInput(random, 24, false);
        for (CandidateSearch *s : {&search, &without})
            for (const Candidate &candidate : s->candidates(input))
                EXPECT_TRUE(inStoredOrder(candidate.thai)) << input << " -> " << utf8(candidate.thai);
    }
}

// A candidate taken costs less the next time, the more the more often it
// was taken, but by TakenBonus at most: it never rises above a spelling
// that costs much less.
TEST(CandidateSearch, WhatWasTakenCostsLess)
{
    CandidateSearch search(words());
    const auto before = search.candidates("khao");
    ASSERT_GE(before.size(), 3u);
    const Candidate second = before[1];
    ASSERT_LT(second.cost - before.front().cost, TakenBonus);
    search.took(second.thai, 20);
    EXPECT_EQ(search.candidates("khao").front().thai, second.thai);
    search.took(before.front().thai, 40);
    EXPECT_EQ(search.candidates("khao").front().thai, before.front().thai);
    const auto dearer = std::find_if(before.begin(), before.end(),
                                     [&](const Candidate &c) { return c.cost > before.front().cost + TakenBonus; });
    ASSERT_NE(dearer, before.end());
    search.took(dearer->thai, 1000);
    EXPECT_NE(search.candidates("khao").front().thai, dearer->thai);
}

// How often words are written decides between spellings alike: homophones,
// two common words against a long rare one, a completion the likeliest
// word that goes on from the letters rather than the shortest.
TEST(CandidateSearch, RanksByHowOftenWordsAreWritten)
{
    const auto dictionary = [] {
        std::vector<std::string> list;
        for (const char *word : {"ไม่",   "ไม้",     "ไหม",       "ใหม่",    "ไป",   "ไหน",  "ไปไหนมา", "สวัสดี", "ครับ",
                                 "คราบ", "ประเทศ", "ประเทศไทย", "ประเด็น", "ประดู่", "ยาย",  "ใหญ่",     "เน่า",  "หนาว",
                                 "บ้าง",  "บาง",    "ประตู",      "ปลา",    "ทู",    "ปลาทู", "กรุง",     "กุ้ง"})
            list.push_back(tis(word));
        return Dictionary::ofWords(list);
    }();
    CandidateSearch search(dictionary);
    const struct {
        const char *romanised;
        const char *first;
    } cases[] = {
        {"mai", "ไม่"},                  // the commonest of four homophones
        {"sawatdi khrap", "สวัสดีครับ"},   // ครับ is written far more than คราบ
        {"pai nai", "ไปไหน"},           // two common words before a rarer compound that goes on
        {"prathe", "ประเทศ"},           // the likeliest completion, not the shortest word there
        {"pai", "ไป"},                  // a common word before a long completion that begins with it
        // Spellings that romanise alike (no ห before a sonorant, no ญ, no
        // tone mark is typed): the commoner word.
        {"yai", "ใหญ่"},
        {"nao", "หนาว"},
        {"bang", "บาง"},
        // What was typed, read as written, before a commoner word read
        // informally: l for r and th for ต, or a cluster's r not typed.
        {"pla thu", "ปลาทู"},
        {"kung", "กุ้ง"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(first(search, c.romanised), c.first) << c.romanised;
}

// Spellings people type beside the standard ones, each a row of the
// romanisation: a cluster's r left out or written as l, an h after a
// vowel, a consonant typed twice where Thai writes it twice, a word typed
// twice written with ๆ.
TEST(CandidateSearch, ReadsTheSpellingsPeopleType)
{
    const auto dictionary = [] {
        std::vector<std::string> list;
        for (const char *word : {"กรุง", "กุ้ง", "เทพ", "ประตู", "ปลา", "ตู้", "นะ", "นา", "ปาก", "ปากกา", "กา", "เด็ก", "สนุก",
                                 "พระ", "ผละ", "ศุกร์", "สุก", "เสาร์", "วัน"})
            list.push_back(tis(word));
        return Dictionary::ofWords(list);
    }();
    CandidateSearch search(dictionary);
    const struct {
        const char *romanised;
        const char *thai;
        std::size_t within;   // among the first this many
    } cases[] = {
        {"krung thep", "กรุงเทพ", 1}, {"kung thep", "กรุงเทพ", 2},   // the r of a cluster dropped
        {"platu", "ประตู", 1},                                      // r written as l
        {"pratu", "ประตู", 1},        {"nah", "นะ", 2},
        {"pakka", "ปากกา", 1},                                    // an h after a vowel; kk written twice
        {"dek dek", "เด็กๆ", 1},      {"sanuksanuk", "สนุกๆ", 1},   // a word typed twice
        {"wan suk", "วันศุกร์", 9},     {"wan sao", "วันเสาร์", 9},    // letters under ◌์, never typed
    };
    for (const auto &c : cases) {
        const auto candidates = search.candidates(c.romanised, c.within);
        EXPECT_NE(std::find_if(candidates.begin(), candidates.end(),
                               [&](const Candidate &candidate) { return utf8(candidate.thai) == c.thai; }),
                  candidates.end())
            << c.romanised;
    }
}

// Against Debian's dictionary: everyday words, chained words, names.
TEST(CandidateSearch, SpellsWithTheSystemDictionary)
{
    const auto dictionary = Dictionary::read(KORVO_HUNSPELL_TH).words;
    if (!dictionary)
        GTEST_SKIP() << "no " << KORVO_HUNSPELL_TH;
    const struct {
        const char *romanised;
        const char *thai;
    } cases[] = {
        {"khopkhun", "ขอบคุณ"},
        {"sabai di", "สบายดี"},
        {"nakhon ratchasima", "นครราชสีมา"},
        {"chiang mai", "เชียงใหม่"},

    };
    CandidateSearch search(dictionary);
    for (const auto &c : cases)
        EXPECT_EQ(first(search, c.romanised), c.thai) << c.romanised;
    // Short or long, the dictionary has both: the one meant is among the first.
    const auto greeting = search.candidates("sawatdi khrap", 3);
    EXPECT_NE(
        std::find_if(greeting.begin(), greeting.end(), [](const Candidate &c) { return c.thai == tis("สวัสดีครับ"); }),
        greeting.end());
    // Every beginning of a phrase being typed offers something.
    const std::string phrase = "sawatdikhrapkhopkhunmak";
    for (std::size_t n = 1; n <= phrase.size(); ++n)
        EXPECT_FALSE(search.candidates(phrase.substr(0, n)).empty()) << phrase.substr(0, n);
    EXPECT_FALSE(search.candidates("somsak").empty());
}
