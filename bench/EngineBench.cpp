// engine-vs-libthai: the cost per key of the engine on an in-memory line of
// 80 characters against libthai's input check with its context, for the
// same stream of keys.
#include "Pipeline.h"

#include <benchmark/benchmark.h>
#include <thai/thcell.h>
#include <thai/thinp.h>

#include <cstdio>
#include <map>
#include <vector>
#include <string>

namespace {

// Consonants and marks in the typed order and in mistyped orders.
const std::string Keys =
    "\xA1\xD4\xE8"       // ko kai, sara i, mai ek
    "\xA1\xE8\xD4"       // ko kai, mai ek, sara i: mistyped
    "\xB9\xD3\xE9"       // no nu, sara am, mai tho: mistyped
    "\xA4\xE8\xD0"       // kho khwai, mai ek, sara a
    "\xC1\xD5\xE9\xE8"   // mo ma, sara ii, mai tho, mai ek: the tone replaced
    "\xCA\xC7\xD1\xCA\xB4\xD5";   // so sua, wo waen, mai han-akat, so sua, do dek, sara ii

const std::string Line80 = [] {
    std::string line;
    while (line.size() < 80)
        line += "\xA1\xD2\xC3\xBE\xD4\xC1\xBE\xEC ";
    return line.substr(0, 80);
}();

void engine(benchmark::State &state)
{
    korvo::MemoryEditLine line(Line80);
    korvo::PhoneticState phonetic;
    for (auto _ : state) {
        for (char key : Keys)
            benchmark::DoNotOptimize(korvo::keystrokePipeline(line, {}, phonetic, korvo::Byte(key)));
        line.setSelStart(80);
        line.setSelLength(1000);
        line.deleteSelection();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Keys.size()));
}

void libthai(benchmark::State &state)
{
    std::string line = Line80;
    for (auto _ : state) {
        for (char key : Keys) {
            const auto *text = reinterpret_cast<const thchar_t *>(line.c_str());
            thcell_t context;
            th_prev_cell(text, line.size(), &context, 1);
            thinpconv_t conv;
            if (th_validate_leveled(context, thchar_t(key), &conv, ISC_BASICCHECK)) {
                line.erase(line.size() + conv.offset);
                line += reinterpret_cast<const char *>(conv.conv);
            }
            benchmark::DoNotOptimize(line.data());
        }
        line.erase(80);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(Keys.size()));
}

BENCHMARK(engine);
BENCHMARK(libthai);

// Keeps each benchmark's time per iteration for the ratio.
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

} // namespace

int main(int argc, char **argv)
{
    // Repetitions of the two in random interleaving, so that a change of the
    // machine's speed falls on both; the ratio is taken of the medians.
    std::vector<char *> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=61";
    char minTime[] = "--benchmark_min_time=0.05";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, minTime, interleaving, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.perIteration.count("engine") && reporter.perIteration.count("libthai"))
        std::printf("engine-vs-libthai: ratio=%.2f goal=1.0\n",
                    reporter.perIteration["engine"] / reporter.perIteration["libthai"]);
    benchmark::Shutdown();
    return 0;
}
