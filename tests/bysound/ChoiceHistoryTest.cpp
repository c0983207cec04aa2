// The words taken by sound, kept in a file across runs: what loading any
// file gives, that a save keeps what was there and merges what another
// writer saved, and that no failure loses or overwrites the file.
#include "ChoiceHistory.h"
#include "ThaiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvo::bysound;
using korvo::bysound::test::tis;
using korvo::bysound::test::utf8;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Header = "korvo-chosen-words 1\n";
constexpr std::uint32_t MostCount = std::numeric_limits<std::uint32_t>::max();

std::vector<std::string> namesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "chosen-words.tsv.lock")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder of its own for each case, removed with all it holds.
class Folder {
public:
    Folder()
    {
        char name[] = "/tmp/korvo-historyXXXXXX";
        EXPECT_NE(mkdtemp(name), nullptr);
        path_ = name;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    const std::string &path() const { return path_; }
    std::string file() const { return path_ + "/chosen-words.tsv"; }
    // The names of what the folder holds, in order, but for the lock file
    // (which a save leaves, or not when it fails before).
    std::vector<std::string> names() const { return namesIn(path_); }

private:
    std::string path_;
};

void write(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string contents(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool exists(const std::string &path)
{
    struct stat about {};
    return lstat(path.c_str(), &about) == 0;
}

// A word, its count and its last use, the word in UTF-8 for messages.
using Row = std::tuple<std::string, std::uint32_t, std::int64_t>;

std::vector<Row> rows(const ChoiceHistory &history)
{
    std::vector<Row> rows;
    history.forEach([&](std::string_view word, const Choice &choice) {
        rows.emplace_back(utf8(word), choice.count, choice.lastUsed);
    });
    return rows;
}

// The index-th of 46 * 46 * 46 words of three Thai consonants, in TIS-620.
std::string word(std::size_t index)
{
    std::string word(3, '\0');
    for (std::size_t at = 3; at-- > 0; index /= 46)
        word[at] = char(0xA1 + index % 46);
    return word;
}

// Runs `f` in a child process and gives what it returned (0 when all went
// well, else which check failed), or -1 when it did not return. As root,
// whom no folder's permissions stop, the child runs as nobody, the folder
// given to nobody first.
int inChild(const Folder &folder, const std::function<int()> &f)
{
    const passwd *nobody = getpwnam("nobody");
    const bool root = geteuid() == 0;
    if (root) {
        if (!nobody)
            return -1;
        if (chown(folder.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            return -1;
        for (const auto &entry : fs::recursive_directory_iterator(folder.path()))
            if (lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                return -1;
    }
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
            _exit(100);
        _exit(f());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}   // namespace

TEST(ChoiceHistory, FindsItsFileInTheEnvironment)
{
    const struct {
        const char *dataHome;
        const char *home;
        std::string path;
    } cases[] = {
        {"/data", "/home/u", "/data/korvo/chosen-words.tsv"},
        {"/data//", "/home/u", "/data/korvo/chosen-words.tsv"},
        {"/", "/home/u", "/korvo/chosen-words.tsv"},
        {nullptr, "/home/u", "/home/u/.local/share/korvo/chosen-words.tsv"},
        {"", "/home/u/", "/home/u/.local/share/korvo/chosen-words.tsv"},
        {"data", "/home/u", "/home/u/.local/share/korvo/chosen-words.tsv"},   // not absolute: ignored
        {nullptr, nullptr, ""},
        {"data", "", ""},
        {nullptr, "home/u", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChoiceHistory::defaultPath(c.dataHome, c.home), c.path)
            << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(ChoiceHistory, WithoutAPathNothingIsReadOrSaved)
{
    ChoiceHistory history("");
    EXPECT_EQ(history.load().status, FileStatus::Missing);
    EXPECT_TRUE(history.take(tis("กา"), 10));
    EXPECT_EQ(history.save().status, SaveStatus::NoFile);
    EXPECT_EQ(history.find(tis("กา")).count, 1u);
}

// Whatever lies at the path, loading says what it found; a file that is not
// a history is moved aside whole, and the history starts empty.
TEST(ChoiceHistory, LoadingSaysWhatTheFileWas)
{
    enum class Kind { File, Nothing, Folder, Fifo, Large };
    std::string thai256;
    for (int i = 0; i < 256; ++i)
        thai256 += "ก";
    const struct {
        const char *what;
        Kind kind;
        FileStatus status;
        std::string bytes;
        std::vector<Row> rows;
    } cases[] = {
        {"missing", Kind::Nothing, FileStatus::Missing, "", {}},
        {"empty", Kind::File, FileStatus::Read, "", {}},
        {"only the first line", Kind::File, FileStatus::Read, std::string(Header), {}},
        {"good, the newest first",
         Kind::File,
         FileStatus::Read,
         std::string(Header) + "กา\t3\t100\nกิน\t1\t200\n\nข้าว\t7\t100\n",
         {{"กิน", 1, 200}, {"กา", 3, 100}, {"ข้าว", 7, 100}}},
        {"lines ended by CR LF",
         Kind::File,
         FileStatus::Read,
         "korvo-chosen-words 1\r\nกา\t3\t100\r\n",
         {{"กา", 3, 100}}},
        {"the last line unended", Kind::File, FileStatus::Read, std::string(Header) + "กา\t3\t100", {{"กา", 3, 100}}},
        {"a word twice",
         Kind::File,
         FileStatus::Read,
         std::string(Header) + "กา\t3\t100\nกา\t2\t50\n",
         {{"กา", 5, 100}}},
        {"a count past the largest",
         Kind::File,
         FileStatus::Read,
         std::string(Header) + "กา\t99999999999999999999\t1\n",
         {{"กา", MostCount, 1}}},
        {"no first line", Kind::File, FileStatus::Broken, "กา\t3\t100\n", {}},
        {"a later version", Kind::File, FileStatus::Broken, "korvo-chosen-words 2\nกา\t3\t100\n", {}},
        {"an empty first line", Kind::File, FileStatus::Broken, "\nkorvo-chosen-words 1\n", {}},
        {"two fields", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\n", {}},
        {"four fields", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\t100\t1\n", {}},
        {"spaces for tabs", Kind::File, FileStatus::Broken, std::string(Header) + "กา 3 100\n", {}},
        {"a count of 0", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t0\t100\n", {}},
        {"a negative count", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t-1\t100\n", {}},
        {"a count with a sign", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t+1\t100\n", {}},
        {"a count with letters", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3x\t100\n", {}},
        {"a negative time", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\t-100\n", {}},
        {"no time", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\t\n", {}},
        {"a time too large", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\t9223372036854775808\n", {}},
        {"no word", Kind::File, FileStatus::Broken, std::string(Header) + "\t3\t100\n", {}},
        {"a Latin word", Kind::File, FileStatus::Broken, std::string(Header) + "word\t3\t100\n", {}},
        {"Thai and Latin", Kind::File, FileStatus::Broken, std::string(Header) + "กาa\t3\t100\n", {}},
        {"a space in the word", Kind::File, FileStatus::Broken, std::string(Header) + "ก า\t3\t100\n", {}},
        {"past the Thai letters", Kind::File, FileStatus::Broken, std::string(Header) + "ก\u0E5C\t3\t100\n", {}},
        {"UTF-8 cut short", Kind::File, FileStatus::Broken, std::string(Header) + "\xe0\xb8\t3\t100\n", {}},
        {"TIS-620 for UTF-8", Kind::File, FileStatus::Broken, std::string(Header) + tis("กา") + "\t3\t100\n", {}},
        {"a word too long", Kind::File, FileStatus::Broken, std::string(Header) + thai256 + "\t3\t100\n", {}},
        {"a bad line after good ones", Kind::File, FileStatus::Broken, std::string(Header) + "กา\t3\t100\nกิน\t1\n", {}},
        {"a line too long", Kind::File, FileStatus::Broken, std::string(Header) + std::string(1500, 'x') + "\n", {}},
        {"larger than the bound", Kind::Large, FileStatus::TooLarge, "", {}},
        {"a folder", Kind::Folder, FileStatus::NotRegular, "", {}},
        {"a FIFO", Kind::Fifo, FileStatus::NotRegular, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder;
        const std::string path = folder.file();
        switch (c.kind) {
        case Kind::File:
            write(path, c.bytes);
            break;
        case Kind::Nothing:
            break;
        case Kind::Folder:
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
            break;
        case Kind::Fifo:
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);   // opened at once though no one writes it
            break;
        case Kind::Large:
            write(path, std::string(Header));
            ASSERT_EQ(truncate(path.c_str(), off_t(ChoiceHistory::FileLimits.mostBytes) + 1), 0);
            break;
        }
        ChoiceHistory history(path);
        ASSERT_TRUE(history.take(tis("ไก่"), 1));   // what was held before is replaced
        const HistoryLoad loaded = history.load();
        EXPECT_EQ(loaded.status, c.status);
        EXPECT_EQ(rows(history), c.rows);
        EXPECT_FALSE(history.unsaved());
        if (c.status == FileStatus::Read || c.status == FileStatus::Missing) {
            EXPECT_EQ(loaded.message, "");
            EXPECT_EQ(loaded.setAside, "");
            EXPECT_EQ(exists(path), c.status == FileStatus::Read);
            continue;
        }
        // Moved beside itself, whole, and the message says where.
        EXPECT_TRUE(loaded.setAside.starts_with(path + ".broken-")) << loaded.setAside;
        EXPECT_NE(loaded.message.find(loaded.setAside), std::string::npos) << loaded.message;
        EXPECT_FALSE(exists(path));
        if (c.kind == Kind::File) {
            EXPECT_EQ(contents(loaded.setAside), c.bytes);
        }
        struct stat about {};
        ASSERT_EQ(lstat(loaded.setAside.c_str(), &about), 0);
        EXPECT_EQ(S_ISDIR(about.st_mode), c.kind == Kind::Folder);
        EXPECT_EQ(S_ISFIFO(about.st_mode), c.kind == Kind::Fifo);
    }
}

TEST(ChoiceHistory, KeepsAFileWithMoreWordsThanItHoldsToTheNewest)
{
    const Folder folder;
    std::string text(Header);
    const std::size_t words = ChoiceHistory::MostWords + 5;
    for (std::size_t i = 0; i < words; ++i)
        text += utf8(word(i)) + "\t1\t" + std::to_string(1000 + (i * 7919) % words) + "\n";   // in no order
    write(folder.file(), text);
    ChoiceHistory history(folder.file());
    EXPECT_EQ(history.load().status, FileStatus::Read);
    ASSERT_EQ(history.size(), ChoiceHistory::MostWords);
    std::int64_t previous = std::numeric_limits<std::int64_t>::max();
    history.forEach([&](std::string_view, const Choice &choice) {
        EXPECT_LE(choice.lastUsed, previous);
        EXPECT_GE(choice.lastUsed, 1005);   // the five oldest are gone
        previous = choice.lastUsed;
    });
}

TEST(ChoiceHistory, TakesOnlyThaiWords)
{
    std::string longest;
    for (std::size_t i = 0; i < ChoiceHistory::MostWordBytes; ++i)
        longest += char(0xA1 + i % 91);
    const struct {
        const char *what;
        std::string word;
        bool taken;
    } cases[] = {
        {"a word", tis("กา"), true},
        {"a Thai digit", tis("๑"), true},
        {"the longest", longest, true},
        {"too long", longest + tis("ก"), false},
        {"empty", "", false},
        {"Latin", "ka", false},
        {"Thai and a Latin letter", tis("กา") + "a", false},
        {"Thai and a space", tis("กา") + " ", false},
        {"the empty slot", "\xA0", false},
        {"past Khomut", "\xFC", false},
        {"a zero byte", tis("ก") + std::string(1, '\0'), false},
    };
    for (const auto &c : cases) {
        ChoiceHistory history("");
        EXPECT_EQ(history.take(c.word, 10), c.taken) << c.what;
        EXPECT_EQ(history.size(), c.taken ? 1u : 0u) << c.what;
        EXPECT_EQ(history.unsaved(), c.taken) << c.what;
        EXPECT_EQ(history.find(c.word).count, c.taken ? 1u : 0u) << c.what;
    }
}

TEST(ChoiceHistory, CountsAndRemembersTheLastUse)
{
    ChoiceHistory history("");
    history.take(tis("กา"), 100);
    history.take(tis("กิน"), 200);
    history.take(tis("กา"), 300);
    EXPECT_EQ(rows(history), (std::vector<Row>{{"กา", 2, 300}, {"กิน", 1, 200}}));
    const Choice never = history.find(tis("ข้าว"));
    EXPECT_EQ(never.count, 0u);
    // A clock set back: the word just taken is still the latest.
    history.take(tis("ข้าว"), 50);
    EXPECT_EQ(rows(history), (std::vector<Row>{{"ข้าว", 1, 300}, {"กา", 2, 300}, {"กิน", 1, 200}}));
}

TEST(ChoiceHistory, SavedThenLoadedIsTheSame)
{
    const Folder folder;
    const std::string path = folder.path() + "/data/korvo/chosen-words.tsv";   // two folders to make
    std::string longest;
    for (std::size_t i = 0; i < ChoiceHistory::MostWordBytes; ++i)
        longest += char(0xA1 + i % 91);
    ChoiceHistory history(path);
    EXPECT_EQ(history.load().status, FileStatus::Missing);
    history.take(tis("กา"), 100);
    history.take(longest, 150);
    for (int i = 0; i < 5; ++i)
        history.take(tis("ข้าว"), 200);
    history.take(tis("กิน"), 200);   // the same second: still the later
    ASSERT_TRUE(history.unsaved());
    const HistorySave saved = history.save();
    EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    EXPECT_EQ(saved.message, "");
    EXPECT_FALSE(history.unsaved());
    EXPECT_EQ(contents(path),
              std::string(Header) + "กิน\t1\t200\nข้าว\t5\t200\n" + utf8(longest) + "\t1\t150\nกา\t1\t100\n");

    ChoiceHistory again(path);
    EXPECT_EQ(again.load().status, FileStatus::Read);
    EXPECT_EQ(rows(again), rows(history));
    EXPECT_EQ(rows(again).size(), 4u);
    EXPECT_EQ(again.find(longest).count, 1u);
    // The folders made are the user's alone, as is the file.
    for (const std::string &made : {folder.path() + "/data", folder.path() + "/data/korvo", path}) {
        struct stat about {};
        ASSERT_EQ(stat(made.c_str(), &about), 0);
        EXPECT_EQ(about.st_mode & 0777, made == path ? 0600u : 0700u) << made;
    }
    EXPECT_EQ(namesIn(folder.path() + "/data/korvo"), std::vector<std::string>{"chosen-words.tsv"});
}

TEST(ChoiceHistory, CountsStopAtTheLargest)
{
    const Folder folder;
    write(folder.file(), std::string(Header) + "กา\t4294967294\t100\n");
    ChoiceHistory first(folder.file());
    ChoiceHistory second(folder.file());
    first.load();
    second.load();
    first.take(tis("กา"), 200);
    first.take(tis("กา"), 200);
    EXPECT_EQ(first.find(tis("กา")).count, MostCount);
    EXPECT_EQ(first.save().status, SaveStatus::Saved);
    second.take(tis("กา"), 300);
    EXPECT_EQ(second.save().status, SaveStatus::Saved);   // adds 1 to the largest
    EXPECT_EQ(second.find(tis("กา")).count, MostCount);
    EXPECT_EQ(contents(folder.file()), std::string(Header) + "กา\t4294967295\t300\n");
}

// Past the bound the word used longest ago goes, wherever it was taken.
TEST(ChoiceHistory, KeepsTheMostRecentlyUsedWords)
{
    const Folder folder;
    const std::size_t most = ChoiceHistory::MostWords;
    ChoiceHistory history(folder.file());
    for (std::size_t i = 0; i < most; ++i)
        history.take(word(i), std::int64_t(i));
    history.take(word(0), std::int64_t(most));   // the oldest, used again
    history.take(word(most), std::int64_t(most));
    EXPECT_EQ(history.size(), most);
    EXPECT_EQ(history.find(word(1)).count, 0u);
    EXPECT_EQ(history.find(word(0)).count, 2u);
    EXPECT_EQ(history.find(word(2)).count, 1u);
    ASSERT_EQ(history.save().status, SaveStatus::Saved);

    ChoiceHistory again(folder.file());
    ASSERT_EQ(again.load().status, FileStatus::Read);
    EXPECT_EQ(rows(again), rows(history));

    // Another writer's new words push out the oldest of the file.
    ChoiceHistory other(folder.file());
    other.take(word(most + 1), std::int64_t(most + 1));
    other.take(word(most + 2), std::int64_t(most + 2));
    ASSERT_EQ(other.save().status, SaveStatus::Saved);
    EXPECT_EQ(other.size(), most);
    EXPECT_EQ(other.find(word(2)).count, 0u);
    EXPECT_EQ(other.find(word(3)).count, 0u);
    EXPECT_EQ(other.find(word(4)).count, 1u);
    EXPECT_EQ(other.find(word(0)).count, 2u);
    EXPECT_EQ(rows(other).front(), Row(utf8(word(most + 2)), 1, std::int64_t(most + 2)));
}

// Two histories of one file (as the window's and the input method's): each
// save adds what was taken there to what the file holds then.
TEST(ChoiceHistory, TwoWritersAreMerged)
{
    const Folder folder;
    write(folder.file(), std::string(Header) + "กา\t10\t100\n");
    ChoiceHistory window(folder.file());
    ChoiceHistory engine(folder.file());
    ASSERT_EQ(window.load().status, FileStatus::Read);
    ASSERT_EQ(engine.load().status, FileStatus::Read);
    window.take(tis("กา"), 200);
    window.take(tis("กิน"), 210);
    engine.take(tis("กา"), 205);
    engine.take(tis("กา"), 206);
    engine.take(tis("ข้าว"), 220);
    ASSERT_EQ(window.save().status, SaveStatus::Saved);
    ASSERT_EQ(engine.save().status, SaveStatus::Saved);
    const std::vector<Row> both{{"ข้าว", 1, 220}, {"กิน", 1, 210}, {"กา", 13, 206}};
    EXPECT_EQ(rows(engine), both);   // the engine now holds the window's words too

    // Saved again, nothing is counted twice.
    window.take(tis("กิน"), 230);
    ASSERT_EQ(window.save().status, SaveStatus::Saved);
    ASSERT_EQ(engine.save().status, SaveStatus::Saved);   // nothing new: not written
    ChoiceHistory later(folder.file());
    later.load();
    EXPECT_EQ(rows(later), (std::vector<Row>{{"กิน", 2, 230}, {"ข้าว", 1, 220}, {"กา", 13, 206}}));
    EXPECT_EQ(rows(window), rows(later));
}

// Two processes saving over and over at the same time: every choice of
// both is in the file at the end.
TEST(ChoiceHistory, TwoProcessesSavingAtOnceLoseNothing)
{
    const Folder folder;
    constexpr int Rounds = 20;
    const auto run = [&](const std::string &own) {
        ChoiceHistory history(folder.file());
        history.load();
        bool saved = true;
        for (int round = 0; round < Rounds; ++round) {
            history.take(tis("กา"), 100 + round);
            history.take(own, 100 + round);
            saved = history.save().status == SaveStatus::Saved && saved;
        }
        return saved;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(run(tis("ข้าว")) ? 0 : 1);
    EXPECT_TRUE(run(tis("กิน")));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ChoiceHistory history(folder.file());
    ASSERT_EQ(history.load().status, FileStatus::Read);
    EXPECT_EQ(history.find(tis("กา")).count, 2u * Rounds);
    EXPECT_EQ(history.find(tis("กิน")).count, std::uint32_t(Rounds));
    EXPECT_EQ(history.find(tis("ข้าว")).count, std::uint32_t(Rounds));
}

// A save that fails, before it writes or midway, leaves the file as it was
// and nothing beside it; what was taken is kept for the next save. Each
// failure is made in a process of its own, that it touches nothing else.
TEST(ChoiceHistory, AFailedSaveKeepsTheOldFile)
{
    const rlimit noLimit{RLIM_INFINITY, RLIM_INFINITY};
    const rlimit fourKiB{4096, RLIM_INFINITY};
    const struct {
        const char *what;
        std::function<bool(const Folder &)> fail;
        std::function<bool(const Folder &)> mend;
    } cases[] = {
        {"the folder not writable", [](const Folder &folder) { return chmod(folder.path().c_str(), 0500) == 0; },
         [](const Folder &folder) { return chmod(folder.path().c_str(), 0700) == 0; }},
        // Writes past 4 KiB fail with EFBIG (the signal ignored).
        {"the disk full midway",
         [&](const Folder &) {
             return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &fourKiB) == 0;
         },
         [&](const Folder &) { return setrlimit(RLIMIT_FSIZE, &noLimit) == 0; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder;
        const std::string old = std::string(Header) + "กา\t3\t100\n";
        write(folder.file(), old);
        const int failed = inChild(folder, [&] {
            ChoiceHistory history(folder.file());
            if (history.load().status != FileStatus::Read)
                return 1;
            for (std::size_t i = 0; i < 2000; ++i)   // more than the limit lets through
                history.take(word(i), 200);
            if (!c.fail(folder))
                return 2;
            const HistorySave saved = history.save();
            if (saved.status != SaveStatus::Failed || saved.message.find(folder.file()) == std::string::npos)
                return 3;
            if (contents(folder.file()) != old)
                return 4;
            if (folder.names() != std::vector<std::string>{"chosen-words.tsv"})
                return 5;
            if (!c.mend(folder) || !history.unsaved())
                return 6;
            return history.save().status == SaveStatus::Saved ? 0 : 7;
        });
        EXPECT_EQ(failed, 0);
        ChoiceHistory again(folder.file());
        again.load();
        EXPECT_EQ(again.size(), 2001u);
        EXPECT_EQ(again.find(tis("กา")).count, 3u);
    }
}

// A file found broken is moved aside, at loading or at saving, beside any
// moved before, and never written over.
TEST(ChoiceHistory, ABrokenFileIsSetAsideAndNotOverwritten)
{
    const Folder folder;
    const std::string path = folder.file();
    // Every name a file set aside in the coming seconds could have is
    // taken: it goes to one with a number after it.
    const std::int64_t now = ChoiceHistory::now();
    for (std::int64_t second = now - 1; second < now + 60; ++second)
        write(path + ".broken-" + std::to_string(second), "taken");
    const std::string first = std::string(Header) + "word\t1\t1\n";
    write(path, first);
    ChoiceHistory history(path);
    const HistoryLoad loaded = history.load();
    ASSERT_EQ(loaded.status, FileStatus::Broken);
    EXPECT_NE(loaded.setAside.find(".broken-"), std::string::npos);
    EXPECT_EQ(contents(loaded.setAside), first);
    EXPECT_TRUE(history.empty());

    history.take(tis("กา"), 100);
    const HistorySave saved = history.save();
    ASSERT_EQ(saved.status, SaveStatus::Saved);
    EXPECT_EQ(saved.message, "");
    EXPECT_EQ(contents(path), std::string(Header) + "กา\t1\t100\n");

    // Broken again by something else: the save moves it aside too.
    const std::string second = "not a history";
    write(path, second);
    history.take(tis("กิน"), 200);
    const HistorySave again = history.save();
    ASSERT_EQ(again.status, SaveStatus::Saved);
    EXPECT_NE(again.message.find(path + ".broken-"), std::string::npos) << again.message;
    EXPECT_EQ(contents(path), std::string(Header) + "กิน\t1\t200\n");
    EXPECT_EQ(contents(loaded.setAside), first);
    std::size_t taken = 0;
    std::size_t seconds = 0;
    for (const std::string &name : folder.names()) {
        const std::string text = contents(folder.path() + "/" + name);
        taken += text == "taken";
        seconds += text == second;
    }
    EXPECT_EQ(taken, 61u);
    EXPECT_EQ(seconds, 1u);
}

// A file that cannot be moved aside stays, and is not saved over.
TEST(ChoiceHistory, ABrokenFileThatCannotBeMovedIsNotSavedOver)
{
    const Folder folder;
    const std::string broken = "not a history\n";
    write(folder.file(), broken);
    const int failed = inChild(folder, [&] {
        if (chmod(folder.path().c_str(), 0500) != 0)
            return 1;
        ChoiceHistory history(folder.file());
        const HistoryLoad loaded = history.load();
        if (loaded.status != FileStatus::Broken || !loaded.setAside.empty())
            return 2;
        if (loaded.message.find("left as it is") == std::string::npos)
            return 3;
        history.take(tis("กา"), 100);
        if (history.save().status != SaveStatus::Failed)
            return 4;
        return chmod(folder.path().c_str(), 0700) == 0 ? 0 : 5;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(contents(folder.file()), broken);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"chosen-words.tsv"});
}

// Forgetting empties the file at the next save: nothing of what was there
// comes back, whoever saves next.
TEST(ChoiceHistory, ForgetWritesAnEmptyHistory)
{
    const Folder folder;
    write(folder.file(), std::string(Header) + "กา\t3\t100\nกิน\t1\t90\n");
    ChoiceHistory window(folder.file());
    ChoiceHistory engine(folder.file());
    window.load();
    engine.load();
    window.take(tis("กา"), 110);   // taken, not saved, before the forget
    window.forget();
    EXPECT_TRUE(window.empty());
    EXPECT_EQ(window.find(tis("กา")).count, 0u);
    EXPECT_TRUE(window.unsaved());
    ASSERT_EQ(window.save().status, SaveStatus::Saved);
    EXPECT_EQ(contents(folder.file()), std::string(Header));

    window.take(tis("ข้าว"), 120);
    ASSERT_EQ(window.save().status, SaveStatus::Saved);
    EXPECT_EQ(contents(folder.file()), std::string(Header) + "ข้าว\t1\t120\n");

    // The engine still holds the words from before the forget; what it
    // saves brings back only what it took since.
    engine.take(tis("ไก่"), 130);
    ASSERT_EQ(engine.save().status, SaveStatus::Saved);
    EXPECT_EQ(rows(engine), (std::vector<Row>{{"ไก่", 1, 130}, {"ข้าว", 1, 120}}));
    EXPECT_EQ(contents(folder.file()), std::string(Header) + "ไก่\t1\t130\nข้าว\t1\t120\n");
}
