#pragma once
// A small benchmark registry: each benchmark reports one figure beside its reference.
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Result {
    double value;          // the measured figure
    std::string unit;      // "us", "ms", "ns", ...
    std::string reference; // the target it is compared with, or "report"
    std::string note;      // extra text (ratios, sizes)
};

struct Benchmark {
    std::string name;
    bool needsDisplay;
    std::function<Result()> run;
};

std::vector<Benchmark>& Registry();

struct Registrar {
    Registrar(const std::string& name, bool needsDisplay, std::function<Result()> run)
    {
        Registry().push_back({name, needsDisplay, std::move(run)});
    }
};

// Runs fn `repeats` times and returns the median duration in microseconds.
double MedianMicroseconds(int repeats, const std::function<void()>& fn);
// The middle value (the upper one of an even count); 0 when there is none.
double Median(std::vector<double> values);

} // namespace bench

#define PLOTIRA_BENCH_CAT2(a, b) a##b
#define PLOTIRA_BENCH_CAT(a, b) PLOTIRA_BENCH_CAT2(a, b)
// PLOTIRA_BENCHMARK("name", needsDisplay) { ...; return bench::Result{...}; }
// (__COUNTER__: names stay unique when several sources are compiled as one.)
#define PLOTIRA_BENCHMARK(name, needsDisplay) PLOTIRA_BENCHMARK_AS(name, needsDisplay, __COUNTER__)
#define PLOTIRA_BENCHMARK_AS(name, needsDisplay, id)                                             \
    static bench::Result PLOTIRA_BENCH_CAT(benchFn_, id)();                                     \
    static bench::Registrar PLOTIRA_BENCH_CAT(benchReg_, id)(                                   \
        name, needsDisplay, PLOTIRA_BENCH_CAT(benchFn_, id));                                    \
    static bench::Result PLOTIRA_BENCH_CAT(benchFn_, id)()
