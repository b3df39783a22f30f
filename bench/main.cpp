// Runs every registered benchmark once and prints each figure beside its reference.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace bench

int main(int argc, char** argv)
{
    // Benchmarks must never stop on a box.
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(wxOK); });
    // The program writes its log and data files into the working directory.
    char dir[] = "/tmp/plotira-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
        return 1;
    bool display = std::getenv("DISPLAY") != nullptr;
    if (display) {
        wxApp::SetInitializerFunction(wxCreateApp);
        if (!wxEntryStart(argc, argv))
            display = false;
        else
            wxLog::SetActiveTarget(new wxLogStderr);
    }
    std::printf("%-58s %14s   %s\n", "benchmark", "median", "reference");
    for (const auto& b : bench::Registry()) {
        if (b.needsDisplay && !display) {
            std::printf("%-58s %14s   (needs a display)\n", b.name.c_str(), "-");
            continue;
        }
        bench::Result r = b.run();
        std::printf("%-58s %11.3f %-3s  %s%s%s\n", b.name.c_str(), r.value, r.unit.c_str(),
                    r.reference.c_str(), r.note.empty() ? "" : "  ", r.note.c_str());
        std::fflush(stdout);
    }
    std::fflush(nullptr);
    std::_Exit(0);
}
