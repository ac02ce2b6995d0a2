/*
 * Records named start-up phases with their times, then appends them to the file named by the
 * environment variable. begin creates the single Run only when the variable is set. mark appends
 * to that Run and does nothing without one. write takes the Run away, so it writes only once.
 */
#include "platform/startup_timeline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace timeline {

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    std::string file;
    Clock::time_point origin;
    // Milliseconds the process had already run at begin. It is added to every mark, so times count
    // from process creation.
    double offset = 0;
    std::vector<std::pair<const char*, double>> marks;
};

// Made only when the variable is set.
std::unique_ptr<Run>& run() {
    static std::unique_ptr<Run> current;
    return current;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void begin(double sinceProcessStart) {
    const char* file = std::getenv("MARLOWIN_TIMELINE");
    if (!file || !*file) return;
    run() = std::make_unique<Run>(Run{file, Clock::now(), sinceProcessStart, {}});
    run()->marks.reserve(32);
    mark("main entered");
}

void mark(const char* phase) {
    Run* r = run().get();
    if (!r) return;
    // For example, an offset of 40 and a mark 12.5 ms after begin record 52.5.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - r->origin).count();
    r->marks.emplace_back(phase, r->offset + ms);
}

void write() {
    const std::unique_ptr<Run> r = std::move(run());
    if (!r) return;
    // Append mode keeps the lines of earlier runs; a file that cannot be opened drops the marks
    // without a word.
    const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(r->file.c_str(), "a"));
    if (!out) return;
    for (const auto& [phase, ms] : r->marks)
        std::fprintf(out.get(), "%.1f\t%s\n", ms, phase);
    std::fputs("\n", out.get());
}

} // namespace timeline
