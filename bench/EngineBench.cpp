// engine-vs-libthai-<mode>: the cost per key of the engine on an in-memory
// line of 80 characters, in each input mode, against libthai's input check
// with its context (th_validate_leveled) for the Thai characters those keys
// stand for, typed in the same order. The keys of the key map and of
// phonetic input are derived from the Thai stream, and all three are checked
// to leave the same line. libthai's plain pair check (th_isaccept) is shown
// beside, for information only. The same work is counted in instructions
// per key too.
#include "InstructionCounter.h"
#include "KeyStreams.h"

#include <benchmark/benchmark.h>
#include <thai/thcell.h>
#include <thai/thinp.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace korvo;
using korvo::bench::Mode;

std::string bytes(std::initializer_list<Byte> list) { return std::string(list.begin(), list.end()); }

// Consonants and marks in the typed order and in mistyped orders.
const std::string Thai = bytes({KoKai, SaraI, MaiEk})             // typed order
                         + bytes({KoKai, MaiEk, SaraI})           // mistyped
                         + bytes({NoNu, SaraAm, MaiTho})          // mistyped
                         + bytes({KhoKhwai, MaiEk, SaraA})        // sara a after the tone
                         + bytes({MoMa, SaraIi, MaiTho, MaiEk})   // the tone replaced
                         + bytes({SoSua, WoWaen, MaiHanAkat, SoSua, DoDek, SaraIi});

const std::string KeyMapKeys = korvo::bench::keyMapKeysFor(Thai);
const std::string PhoneticKeys = korvo::bench::phoneticKeysFor(Thai);

const std::string Line80 = [] {
    const std::string word = bytes({KoKai, SaraAa, RoRua, PhoPhan, SaraI, MoMa, PhoPhan, Thanthakhat, Space});
    std::string line;
    while (line.size() < 80)
        line += word;
    return line.substr(0, 80);
}();

const std::string &keysOf(Mode mode)
{
    return mode == Mode::Off ? Thai : mode == Mode::KeyMap ? KeyMapKeys : PhoneticKeys;
}

// One pass of each benchmark's work: its keys typed at the end of the line of
// 80 characters, and the line cut back to those 80. The timed benchmarks and
// the instruction counts run the same passes.
class EngineTyping {
public:
    explicit EngineTyping(Mode mode) : session_(korvo::bench::sessionIn(mode)), line_(Line80), keys_(keysOf(mode)) {}
    std::size_t keys() const { return keys_.size(); }
    void pass()
    {
        for (const char key : keys_)
            benchmark::DoNotOptimize(session_.type(line_, korvo::Byte(key)));
        line_.setSelStart(80);
        line_.setSelLength(1000);
        line_.deleteSelection();
    }

private:
    korvo::InputSession session_;
    korvo::MemoryEditLine line_;
    const std::string &keys_;
};

// libthai as an input method uses it: the cell before the caret as context,
// and the correction it asks for applied to the line.
class LibthaiValidating {
public:
    std::size_t keys() const { return Thai.size(); }
    void pass()
    {
        for (const char key : Thai) {
            const auto *text = reinterpret_cast<const thchar_t *>(line_.c_str());
            thcell_t context;
            th_prev_cell(text, line_.size(), &context, 1);
            thinpconv_t conv;
            if (th_validate_leveled(context, thchar_t(key), &conv, ISC_BASICCHECK)) {
                line_.erase(line_.size() + std::size_t(conv.offset));
                line_ += reinterpret_cast<const char *>(conv.conv);
            }
            benchmark::DoNotOptimize(line_.data());
        }
        line_.erase(80);
    }

private:
    std::string line_ = Line80;
};

// The older check: is the key acceptable after the last character? No
// correction, so it does less than the engine; information only.
class LibthaiAccepting {
public:
    std::size_t keys() const { return Thai.size(); }
    void pass()
    {
        for (const char key : Thai) {
            if (th_isaccept(thchar_t(line_.back()), thchar_t(key), ISC_BASICCHECK))
                line_ += key;
            benchmark::DoNotOptimize(line_.data());
        }
        line_.erase(80);
    }

private:
    std::string line_ = Line80;
};

template <class Work> void timed(benchmark::State &state, Work work)
{
    for (auto _ : state)
        work.pass();
    state.SetItemsProcessed(state.iterations() * std::int64_t(work.keys()));
}

// The instructions per key of a work's passes, after one pass to warm it
// up; negative when they cannot be counted.
template <class Work> double instructionsPerKey(korvo::bench::InstructionCounter &counter, Work work)
{
    // Single-stepping takes microseconds per instruction: two passes then.
    const int passes = counter.counting() == korvo::bench::Counting::Counter ? 1000 : 2;
    work.pass();
    const auto n = counter.count([&work, passes] {
        for (int i = 0; i < passes; ++i)
            work.pass();
    });
    return n ? double(*n) / double(passes) / double(work.keys()) : -1.0;
}

// Keeps each benchmark's median time per iteration.
class Collect final : public benchmark::ConsoleReporter {
public:
    Collect() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.aggregate_name == "median")
                perIteration[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
};

const std::vector<Mode> Modes = {Mode::Off, Mode::KeyMap, Mode::Phonetic};

std::string engineName(Mode mode) { return std::string("engine-") + korvo::bench::nameOf(mode); }

// Prints one figure from nanoseconds per key.
void figure(const std::string &name, double korvo, double baseline, const char *goal)
{
    std::printf("%s: ratio=%.2f goal=%s korvo=%.1fns baseline=%.1fns\n", name.c_str(), korvo / baseline, goal, korvo,
                baseline);
}

// Prints one figure from instructions per key.
void instructionFigure(const std::string &name, double korvo, double baseline)
{
    std::printf("%s: ratio=%.2f goal=1.2 korvo=%.0finstr baseline=%.0finstr\n", name.c_str(), korvo / baseline, korvo,
                baseline);
}

}   // namespace

int main(int argc, char **argv)
{
    // All three modes leave the same line, so they are compared with the same work.
    const std::string expected = korvo::bench::typedText(Mode::Off, Thai);
    for (const Mode mode : Modes)
        if (korvo::bench::typedText(mode, keysOf(mode)) != expected)
            korvo::bench::broken("the modes' keys do not leave the same line");

    for (const Mode mode : Modes)
        benchmark::RegisterBenchmark(engineName(mode).c_str(),
                                     [mode](benchmark::State &state) { timed(state, EngineTyping(mode)); });
    benchmark::RegisterBenchmark("validate", [](benchmark::State &state) { timed(state, LibthaiValidating()); });
    benchmark::RegisterBenchmark("isaccept", [](benchmark::State &state) { timed(state, LibthaiAccepting()); });

    // Repetitions of all of them in random interleaving, so that a change of
    // the machine's speed falls on each; the ratios are taken of the medians.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=41";
    char minTime[] = "--benchmark_min_time=0.05";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, minTime, interleaving, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto perKey = [&reporter](const std::string &name, std::size_t keys) {
        const auto found = reporter.perIteration.find(name);
        return found == reporter.perIteration.end() ? -1.0 : found->second / double(keys);
    };
    const double validated = perKey("validate", Thai.size());
    const double accepted = perKey("isaccept", Thai.size());
    for (const Mode mode : Modes) {
        const double ours = perKey(engineName(mode), keysOf(mode).size());
        if (ours < 0 || validated < 0)
            continue;
        figure("engine-vs-libthai-" + std::string(korvo::bench::nameOf(mode)), ours, validated, "1.0");
        if (accepted > 0)
            figure("engine-vs-libthai-isaccept-" + std::string(korvo::bench::nameOf(mode)), ours, accepted, "info");
    }

    // The same passes in instructions: unlike time, a count that does not
    // move with the machine's load or the processor's use of it.
    korvo::bench::InstructionCounter counter;
    std::fprintf(stderr, "instructions per key: %s\n", korvo::bench::nameOf(counter.counting()));
    const double validateInstructions = instructionsPerKey(counter, LibthaiValidating());
    for (const Mode mode : Modes) {
        const double ours = instructionsPerKey(counter, EngineTyping(mode));
        if (ours > 0 && validateInstructions > 0)
            instructionFigure("engine-vs-libthai-instructions-" + std::string(korvo::bench::nameOf(mode)), ours,
                              validateInstructions);
    }
    benchmark::Shutdown();
    return 0;
}
