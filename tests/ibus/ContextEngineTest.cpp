// The routing of one input context: which key composes, moves the choice,
// takes, drops or is the client's own, and what reaches the client, through
// a client that keeps its text as a line edit does (the cursor at its end).
#include "ContextEngine.h"
#include "Dictionary.h"
#include "KeySymbols.h"
#include "Tis620.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvo::ibus {
namespace {

std::string tis(const std::string &utf8) { return tis620::fromUtf8(utf8).value(); }

// A client's line with the cursor at its end, and what the engine shows.
class FakeClient final : public ClientView {
public:
    std::string text;   // UTF-8
    std::string preedit;
    std::string auxiliary;
    std::vector<std::string> candidates;
    std::size_t chosen = 0;
    bool tellsText = false;    // the client offers its surrounding text
    std::string surrounding;   // what it offers, when not its own text

    void commit(const std::string &committed) override { text += committed; }
    void deleteBeforeCursor(int characters) override
    {
        if (!surrounding.empty())
            return;   // it offered other text than its own: only that is deleted
        std::string bytes = tis(text);
        ASSERT_LE(std::size_t(characters), bytes.size());
        text = tis620::toUtf8(bytes.substr(0, bytes.size() - std::size_t(characters)));
    }
    void showPreedit(const std::string &shown) override { preedit = shown; }
    void showAuxiliary(const std::string &shown) override { auxiliary = shown; }
    void showCandidates(const std::vector<std::string> &shown, std::size_t choice) override
    {
        candidates = shown;
        chosen = choice;
    }
    // The focus leaves: the client writes the preedit shown, as IBus's
    // clients do with a preedit in commit mode.
    void loseFocus(ContextEngine &engine)
    {
        text += preedit;
        preedit.clear();
        engine.pendingWrittenByClient();
    }
    std::optional<std::string> textBeforeCursor(int /*most*/) override
    {
        if (!tellsText)
            return std::nullopt;
        return surrounding.empty() ? text : surrounding;
    }
};

// A key as X names it: printable ASCII is its own symbol.
struct Key {
    std::uint32_t symbol;
    std::uint32_t modifiers = 0;
};

std::vector<Key> letters(const std::string &typed)
{
    std::vector<Key> keys;
    for (const char c : typed)
        keys.push_back({std::uint32_t(static_cast<unsigned char>(c))});
    return keys;
}

// A context typing by sound with a small word list.
struct BySound : ::testing::Test {
    FakeClient client;
    ContextEngine engine{Method::BySound, client};

    BySound()
    {
        engine.setWords(bysound::Dictionary::ofWords({tis("สวัสดี"), tis("ไม่"), tis("ใหม่"), tis("ไหม"), tis("ปี")}),
                        nullptr, nullptr);
    }
    // Types the keys; returns whether the engine took the last one.
    bool type(const std::vector<Key> &keys)
    {
        bool taken = false;
        for (const Key &key : keys)
            taken = engine.processKey(key.symbol, key.modifiers);
        return taken;
    }
};

TEST_F(BySound, TheWordComposedShowsAsPreeditWithItsLettersAndCandidates)
{
    EXPECT_TRUE(type(letters("sawatdi")));
    EXPECT_TRUE(engine.composing());
    EXPECT_EQ(client.text, "");
    EXPECT_EQ(client.preedit, "สวัสดี");
    EXPECT_EQ(client.auxiliary, "sawatdi");
    ASSERT_FALSE(client.candidates.empty());
    EXPECT_EQ(client.candidates[0], "สวัสดี");
    EXPECT_LE(client.candidates.size(), bysound::MostCandidates);
}

// Each key, typed while "mai" is composed: whether the engine takes it,
// what the client's text is then, and whether the word is still composed.
TEST_F(BySound, KeysWhileComposing)
{
    struct Case {
        const char *name;
        std::vector<Key> keys;
        bool taken;
        std::string text;   // the client's text after the keys; "%1" and "%2" the first and second candidates
        bool composing;
    };
    const std::vector<Case> cases{
        {"one space is a break", {{' '}}, true, "", true},
        {"space space takes the first", {{' '}, {' '}}, true, "%1", false},
        {"enter takes the first", {{keysym::Return}}, true, "%1", false},
        {"keypad enter takes the first", {{keysym::KeypadEnter}}, true, "%1", false},
        {"a digit takes its candidate", {{'2'}}, true, "%2", false},
        {"a keypad digit too", {{keysym::Keypad0 + 2}}, true, "%2", false},
        {"a digit past the candidates takes the word and follows it", {{'9'}}, true, "%19", false},
        {"down moves the choice, enter takes it", {{keysym::Down}, {keysym::Return}}, true, "%2", false},
        {"tab moves the choice", {{keysym::Tab}, {keysym::Return}}, true, "%2", false},
        {"a break searches again from the first", {{keysym::Tab}, {' '}, {' '}}, true, "%1", false},
        {"up comes back", {{keysym::Down}, {keysym::Up}, {keysym::Return}}, true, "%1", false},
        {"shift+tab comes back",
         {{keysym::Tab}, {keysym::LeftTab, modifier::Shift}, {keysym::Return}},
         true,
         "%1",
         false},
        {"escape drops the word", {{keysym::Escape}}, true, "", false},
        {"backspace removes a letter", {{keysym::BackSpace}}, true, "", true},
        {"backspace past the first letter drops it",
         {{keysym::BackSpace}, {keysym::BackSpace}, {keysym::BackSpace}},
         true,
         "",
         false},
        {"a full stop takes the word and is written after it", {{'.'}}, true, "%1.", false},
        {"left takes the word and is the client's", {{keysym::Left}}, false, "%1", false},
        {"ctrl+c takes the word and is the client's", {{'c', modifier::Control}}, false, "%1", false},
        {"a release does nothing", {{'m', modifier::Release}}, false, "", true},
        {"shift alone does nothing", {{keysym::ShiftL}}, false, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeClient fresh;
        client = fresh;
        ContextEngine context{Method::BySound, client};
        context.setWords(bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("ไหม")}), nullptr, nullptr);
        for (const Key &key : letters("mai"))
            ASSERT_TRUE(context.processKey(key.symbol, key.modifiers));
        ASSERT_GE(client.candidates.size(), 2U);
        ASSERT_LT(client.candidates.size(), 9U);   // so that 9 is no candidate's number
        const std::vector<std::string> offered = client.candidates;
        bool taken = false;
        for (const Key &key : c.keys)
            taken = context.processKey(key.symbol, key.modifiers);
        std::string expected = c.text;
        if (const auto at = expected.find("%1"); at != std::string::npos)
            expected.replace(at, 2, offered[0]);
        if (const auto at = expected.find("%2"); at != std::string::npos)
            expected.replace(at, 2, offered[1]);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(client.text, expected);
        EXPECT_EQ(context.composing(), c.composing);
        if (!c.composing) {
            EXPECT_EQ(client.preedit, "");
            EXPECT_TRUE(client.candidates.empty());
        }
    }
}

TEST_F(BySound, WithNothingComposedOtherKeysAreTheClients)
{
    for (const std::uint32_t symbol : {std::uint32_t(' '), std::uint32_t('1'), std::uint32_t('.'), keysym::BackSpace,
                                       keysym::Return, keysym::Escape, keysym::Down, keysym::PageDown}) {
        SCOPED_TRACE(symbol);
        EXPECT_FALSE(engine.processKey(symbol, 0));
        EXPECT_FALSE(engine.composing());
    }
    EXPECT_EQ(client.text, "");
}

TEST_F(BySound, PageDownAndUpGoToTheLastAndTheFirstCandidate)
{
    type(letters("mai"));
    ASSERT_GE(client.candidates.size(), 3U);
    EXPECT_TRUE(type({{keysym::PageDown}}));
    EXPECT_EQ(client.chosen, client.candidates.size() - 1);
    EXPECT_EQ(client.preedit, client.candidates.back());
    EXPECT_TRUE(type({{keysym::PageUp}}));
    EXPECT_EQ(client.chosen, 0U);
}

TEST_F(BySound, WordsBetweenSpacesAreComposedTogether)
{
    type(letters("sawatdi pi"));
    EXPECT_EQ(client.preedit, "สวัสดีปี");
    type({{' '}, {' '}});
    EXPECT_EQ(client.text, "สวัสดีปี");
}

// The focus leaving or the client resetting writes the word as shown (the
// client does, from the preedit) and takes it; a click on a candidate takes
// that one.
TEST_F(BySound, FocusLostWritesTheCandidateShownAndAClickTakesItsCandidate)
{
    auto history = std::make_shared<bysound::ChoiceHistory>(std::string());
    engine.setWords(bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("ไหม")}), nullptr, history);
    type(letters("mai"));
    type({{keysym::Down}});
    const std::string shown = client.preedit;
    client.loseFocus(engine);
    EXPECT_EQ(client.text, shown);
    EXPECT_FALSE(engine.composing());
    EXPECT_EQ(history->find(tis(shown)).count, 1U);
    client.loseFocus(engine);   // nothing pending: nothing more
    EXPECT_EQ(client.text, shown);

    type(letters("mai"));
    const std::string third = client.candidates.at(2);
    engine.takeCandidate(2);
    EXPECT_EQ(client.text, shown + third);
    EXPECT_EQ(client.preedit, "");
}

TEST_F(BySound, AWordTakenRanksFirstInTheSharedHistory)
{
    auto history = std::make_shared<bysound::ChoiceHistory>(std::string());
    engine.setWords(bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("ไหม")}), nullptr, history);
    type(letters("mai"));
    const std::string second = client.candidates.at(1);
    type({{'2'}});
    EXPECT_EQ(history->find(tis(second)).count, 1U);
    EXPECT_TRUE(history->unsaved());

    FakeClient other;
    ContextEngine later{Method::BySound, other};
    later.setWords(bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("ไหม")}), nullptr, history);
    for (const Key &key : letters("mai"))
        later.processKey(key.symbol, key.modifiers);
    EXPECT_EQ(other.preedit, second);
}

// Two clients of one process: a word taken in one ranks first in the other
// at once, once the process passes the word on.
TEST_F(BySound, AWordTakenInOneContextRanksFirstInAnotherAlreadyOpen)
{
    auto history = std::make_shared<bysound::ChoiceHistory>(std::string());
    const auto words = bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("ไหม")});
    FakeClient other;
    ContextEngine open{Method::BySound, other};
    open.setWords(words, nullptr, history);
    engine.setWords(words, nullptr, history);
    engine.onWordTaken([&](std::string_view thai) { open.tookElsewhere(thai); });
    type(letters("mai"));
    const std::string second = client.candidates.at(1);
    type({{'2'}});
    for (const Key &key : letters("mai"))
        open.processKey(key.symbol, key.modifiers);
    EXPECT_EQ(other.preedit, second);
}

TEST(BySoundWithoutWords, SyllableSpellingsAreOffered)
{
    FakeClient client;
    ContextEngine engine{Method::BySound, client};
    for (const Key &key : letters("kai"))
        engine.processKey(key.symbol, key.modifiers);
    EXPECT_FALSE(client.candidates.empty());
    EXPECT_FALSE(client.preedit.empty());
}

// The key map, on a Latin keyboard: d ก, k sara aa, j mai ek, l so suea.
struct KeyMap : ::testing::Test {
    FakeClient client;
    ContextEngine engine{Method::KeyMap, client};

    void type(const std::string &typed)
    {
        for (const char c : typed)
            EXPECT_TRUE(engine.processKey(std::uint32_t(static_cast<unsigned char>(c)), 0)) << c;
    }
};

TEST_F(KeyMap, WithoutTheClientsTextTheClusterStaysInThePreeditUntilTheNextConsonant)
{
    type("dk");
    EXPECT_EQ(client.text, "");
    EXPECT_EQ(client.preedit, "กา");
    type("j");   // a tone after sara aa goes before it
    EXPECT_EQ(client.preedit, "ก่า");
    type("l");
    EXPECT_EQ(client.text, "ก่า");
    EXPECT_EQ(client.preedit, "ส");
    EXPECT_TRUE(engine.processKey(keysym::BackSpace, 0));   // within the open cluster
    EXPECT_EQ(client.preedit, "");
    EXPECT_FALSE(engine.processKey(keysym::BackSpace, 0));   // the client's own
    type("d");
    client.loseFocus(engine);
    EXPECT_EQ(client.text, "ก่าก");
    EXPECT_EQ(client.preedit, "");
}

TEST_F(KeyMap, WithTheClientsTextAMarkGoesIntoItsCluster)
{
    client.tellsText = true;
    type("dk");
    EXPECT_EQ(client.text, "กา");
    EXPECT_EQ(client.preedit, "");
    type("j");
    EXPECT_EQ(client.text, "ก่า");
    type("l;");   // ; is wo waen
    EXPECT_EQ(client.text, "ก่าสว");
}

TEST_F(KeyMap, AMarkWithoutItsConsonantIsRefused)
{
    for (const bool tellsText : {false, true}) {
        SCOPED_TRACE(tellsText);
        FakeClient fresh;
        fresh.tellsText = tellsText;
        client = fresh;
        ContextEngine context{Method::KeyMap, client};
        EXPECT_TRUE(context.processKey('j', 0));
        client.loseFocus(context);
        EXPECT_EQ(client.text, "");
        EXPECT_EQ(client.preedit, "");
    }
}

// The client's text is only read, whatever it holds: characters that
// TIS-620 lacks give no context, and nothing of them is ever written.
TEST_F(KeyMap, HostileSurroundingTextGivesNoContext)
{
    client.tellsText = true;
    for (const std::string &surrounding : {std::string("\xF0\x9F\x98\x80"), std::string("\xFF\xFE"),
                                           std::string("a\xE2\x80\xAE"), std::string(1, '\0')}) {
        client.surrounding = surrounding;
        client.text.clear();
        EXPECT_TRUE(engine.processKey('j', 0));   // a mark with nothing to carry it
        EXPECT_EQ(client.text, "");
        EXPECT_TRUE(engine.processKey('d', 0));
        EXPECT_EQ(client.text, "ก");
    }
}

// Whatever the keys and whatever text the client offers, only printable
// ASCII and defined Thai reach it, and what is shown follows what is
// composed: a long seeded random session of both methods.
TEST(RandomSession, OnlyTextTheClientCanTakeReachesIt)
{
    const std::vector<std::uint32_t> symbols{'a',
                                             'k',
                                             'h',
                                             'm',
                                             's',
                                             'i',
                                             'd',
                                             'j',
                                             ';',
                                             'l',
                                             ' ',
                                             '1',
                                             '2',
                                             '9',
                                             '.',
                                             '-',
                                             '\'',
                                             keysym::BackSpace,
                                             keysym::Tab,
                                             keysym::Return,
                                             keysym::Escape,
                                             keysym::LeftTab,
                                             keysym::Up,
                                             keysym::Down,
                                             keysym::PageUp,
                                             keysym::PageDown,
                                             keysym::Left,
                                             keysym::Keypad0 + 3,
                                             keysym::ShiftL,
                                             0x1008ff13 /* a media key */};
    const std::vector<std::string> offered{"",
                                           "กา",
                                           "\xF0\x9F\x98\x80",
                                           "\xFF\xFE\x80",
                                           "abc\xE0\xB8",
                                           std::string(3, '\0'),
                                           "ก่า" + std::string(500, 'x'),
                                           "\xE2\x80\xAE"};
    const auto allowed = [](const std::string &utf8) {
        const std::optional<std::string> bytes = tis620::fromUtf8(utf8);
        return bytes && clientText(*bytes) == utf8;
    };
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525U + 1013904223U;
        return (seed >> 8) % below;
    };
    const auto words = bysound::Dictionary::ofWords({tis("ไม่"), tis("ใหม่"), tis("สวัสดี"), tis("ข้าว")});
    for (const Method method : {Method::BySound, Method::KeyMap}) {
        FakeClient client;
        ContextEngine engine{method, client};
        engine.setWords(words, nullptr, std::make_shared<bysound::ChoiceHistory>(std::string()));
        for (int step = 0; step < 20000; ++step) {
            client.tellsText = next(3) != 0;
            client.surrounding = offered[next(std::uint32_t(offered.size()))];
            const std::uint32_t choice = next(100);
            if (choice == 0) {
                client.loseFocus(engine);
            } else if (choice == 1) {
                engine.takeCandidate(next(12));
            } else if (choice == 2) {
                client.text.clear();
            } else {
                const std::uint32_t modifiers = next(10) == 0 ? modifier::Control : 0;
                engine.processKey(symbols[next(std::uint32_t(symbols.size()))], modifiers);
            }
            ASSERT_TRUE(allowed(client.text)) << step;
            ASSERT_TRUE(allowed(client.preedit) || client.preedit == engine.composer().composition().romanised) << step;
            ASSERT_LE(client.candidates.size(), bysound::MostCandidates);
            for (const std::string &candidate : client.candidates)
                ASSERT_TRUE(allowed(candidate)) << step;
            if (method == Method::BySound)
                ASSERT_EQ(engine.composing(), !client.preedit.empty()) << step;
            else
                ASSERT_FALSE(engine.composing());
        }
    }
}

TEST(ClientText, OnlyPrintableAsciiAndDefinedThaiReachTheClient)
{
    EXPECT_EQ(clientText("a b~"), "a b~");
    EXPECT_EQ(clientText(tis("กา่") + "\x0D\x1B\x7F\x80\x81\xA0\xDB\xDE\xFC\xFF"), "กา่");
    EXPECT_EQ(clientText(tis("฿๛")), "฿๛");
}

TEST(OpenCluster, EndsAtTheLastClusterThatAMarkMayStillChange)
{
    struct Case {
        std::string bytes;
        std::size_t start;
    };
    const std::vector<Case> cases{
        {"", 0},
        {"ab", 2},
        {tis("ก"), 0},
        {tis("กา"), 0},
        {tis("ขก่า"), 1},
        {tis("กาเ"), 3},      // a leading vowel closes the cluster before it
        {"a" + tis("่"), 2},   // a mark on a Latin letter is nobody's
        {tis("ก "), 2},       // a space is written at once
    };
    for (const Case &c : cases)
        EXPECT_EQ(openClusterStart(c.bytes), c.start) << tis620::toUtf8(c.bytes);
}

}   // namespace
}   // namespace korvo::ibus
