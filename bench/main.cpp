// Runs the registered benchmarks once and prints each figure beside its
// reference, then the time the whole run took. Arguments pick figures by
// name: `plotira_bench redraw motion` runs only the figures whose name
// contains "redraw" or "motion".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "Bench.h"
#include "app/MyApp.h"
#include "platform/MessageBox.h"

namespace bench {

std::vector<Benchmark>& Registry()
{
    static std::vector<Benchmark> registry;
    return registry;
}

double MedianMicroseconds(int repeats, const std::function<void()>& fn)
{
    std::vector<double> times;
    times.reserve(repeats);
    for (int i = 0; i < repeats; ++i) {
        auto start = std::chrono::steady_clock::now();
        fn();
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return Median(times);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench

namespace {

bool Selected(const std::string& name, const std::vector<std::string>& filters)
{
    return filters.empty() || std::any_of(filters.begin(), filters.end(), [&](const std::string& part) {
               return name.find(part) != std::string::npos;
           });
}

} // namespace

int main(int argc, char** argv)
{
    const auto runStart = std::chrono::steady_clock::now();
    const std::vector<std::string> filters(argv + 1, argv + argc);
    std::vector<const bench::Benchmark*> chosen;
    for (const auto& b : bench::Registry())
        if (Selected(b.name, filters))
            chosen.push_back(&b);
    if (chosen.empty()) {
        std::fprintf(stderr, "No benchmark's name contains any of the words given.\n");
        return 2;
    }

    // Benchmarks must never stop on a box.
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(wxOK); });
    // The program writes its log and data files into the working directory.
    char dir[] = "/tmp/plotira-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
        return 1;
    bool display = std::getenv("DISPLAY") != nullptr;
    if (display) {
        // The library sees no arguments: the words above are the bench's own.
        int wxArgc = 1;
        wxApp::SetInitializerFunction(wxCreateApp);
        if (!wxEntryStart(wxArgc, argv))
            display = false;
        else
            wxLog::SetActiveTarget(new wxLogStderr);
    }
    std::printf("%-58s %14s   %s\n", "benchmark", "median", "reference");
    int run = 0;
    for (const bench::Benchmark* b : chosen) {
        if (b->needsDisplay && !display) {
            std::printf("%-58s %14s   (needs a display)\n", b->name.c_str(), "-");
            continue;
        }
        ++run;
        bench::Result r = b->run();
        std::printf("%-58s %11.3f %-3s  %s%s%s\n", b->name.c_str(), r.value, r.unit.c_str(),
                    r.reference.c_str(), r.note.empty() ? "" : "  ", r.note.c_str());
        std::fflush(stdout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    std::printf("%d of %zu benchmarks run in %.1f s\n", run, bench::Registry().size(), seconds);
    std::fflush(nullptr);
    std::_Exit(0);
}
