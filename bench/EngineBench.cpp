// engine-vs-libthai-<mode>: the cost per key of the engine on an in-memory
// line of 80 characters, in each input mode, against libthai's input check
// with its context (th_validate_leveled) for the Thai characters those keys
// stand for, typed in the same order. The keys of the key map and of
// phonetic input are derived from the Thai stream, and all three are checked
// to leave the same line. libthai's plain pair check (th_isaccept) is shown
// beside, for information only.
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
    return mode == Mode::ThaiOff ? Thai : mode == Mode::KeyMap ? KeyMapKeys : PhoneticKeys;
}

void engine(benchmark::State &state, Mode mode)
{
    korvo::InputSession session = korvo::bench::sessionFor(mode);
    korvo::MemoryEditLine line(Line80);
    const std::string &keys = keysOf(mode);
    for ([[maybe_unused]] auto _ : state) {
        for (const char key : keys)
            benchmark::DoNotOptimize(session.type(line, korvo::Byte(key)));
        line.setSelStart(80);
        line.setSelLength(1000);
        line.deleteSelection();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(keys.size()));
}

// libthai as an input method uses it: the cell before the caret as context,
// and the correction it asks for applied to the line.
void validate(benchmark::State &state)
{
    std::string line = Line80;
    for ([[maybe_unused]] auto _ : state) {
        for (const char key : Thai) {
            const auto *text = reinterpret_cast<const thchar_t *>(line.c_str());
            thcell_t context;
            th_prev_cell(text, line.size(), &context, 1);
            thinpconv_t conv;
            if (th_validate_leveled(context, thchar_t(key), &conv, ISC_BASICCHECK)) {
                line.erase(line.size() + std::size_t(conv.offset));
                line += reinterpret_cast<const char *>(conv.conv);
            }
            benchmark::DoNotOptimize(line.data());
        }
        line.erase(80);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Thai.size()));
}

// The older check: is the key acceptable after the last character? No
// correction, so it does less than the engine; information only.
void isaccept(benchmark::State &state)
{
    std::string line = Line80;
    for ([[maybe_unused]] auto _ : state) {
        for (const char key : Thai) {
            if (th_isaccept(thchar_t(line.back()), thchar_t(key), ISC_BASICCHECK))
                line += key;
            benchmark::DoNotOptimize(line.data());
        }
        line.erase(80);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Thai.size()));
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

const std::vector<Mode> Modes = {Mode::ThaiOff, Mode::KeyMap, Mode::Phonetic};

std::string engineName(Mode mode) { return std::string("engine-") + korvo::bench::nameOf(mode); }

// Prints one figure from nanoseconds per key.
void figure(const std::string &name, double korvo, double baseline, const char *goal)
{
    std::printf("%s: ratio=%.2f goal=%s korvo=%.1fns baseline=%.1fns\n", name.c_str(), korvo / baseline, goal, korvo,
                baseline);
}

}   // namespace

int main(int argc, char **argv)
{
    // All three modes leave the same line, so they are compared with the same work.
    const std::string expected = korvo::bench::typedText(Mode::ThaiOff, Thai);
    for (const Mode mode : Modes)
        if (korvo::bench::typedText(mode, keysOf(mode)) != expected)
            korvo::bench::broken("the modes' keys do not leave the same line");

    for (const Mode mode : Modes)
        benchmark::RegisterBenchmark(engineName(mode).c_str(), engine, mode);
    benchmark::RegisterBenchmark("validate", validate);
    benchmark::RegisterBenchmark("isaccept", isaccept);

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
    benchmark::Shutdown();
    return 0;
}
