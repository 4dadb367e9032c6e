// Start-up and memory, each measured on a process of its own, from the process start.
//
// Start-up: the bench takes the time, forks and execs itself in a hidden child mode that does what
// the headless runner does (an engine, the scene "Main", the headless back end at 60 frames a
// second of game time) and runs frames until the home screen answers: the tables loaded, the
// managers initialised, the home window open with its open animation over
// (autopilot::HomePilot::Ready), and then one more frame, the first in which a tap on the home
// screen is handled. The child reads the clock there and sends it back on a pipe, so the figure is
// wall time from before fork() to that point: fork, exec, loading the program, its static
// initialisers, main, the engine, the scene, every frame up to the interactive home screen. The
// child's exit comes after and is shown apart. Each start is repeated K times, with preferences in
// memory and with a real data folder (a fresh folder in the temporary folder: the first start
// finds it empty, the later ones find what the earlier ones saved).
//
// Memory: a child plays one whole seeded match in each mode, the way `fishsim --match MODE` does,
// and the parent reads the child's peak resident set from wait4's rusage (ru_maxrss). When the
// headless runner is built next to the bench, `fishsim --match Classic --seed 1` is measured too.
//
// Targets on one core: the interactive home screen under 50 ms (median), a headless match under
// 32 MB peak (every mode). Run it pinned: `taskset -c N bench_startup`.
//
//   bench_startup [--runs K] [--seed N]
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "autopilot/match_driver.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/engine.hpp"
#include "engine/platform/prefs_store.hpp"
#include "engine/platform/remote_settings.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/refdata/ref_data_mgr.hpp"
#include "game/ui/framework/base_window.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHomeTargetMs = 50;
constexpr double kMatchTargetMb = 32;
constexpr int kBootFrames = 600;  // frames the home screen may take before the start counts as failed

// The steady clock is the system's monotonic clock, the same in every process.
long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The peak resident set of this process image in kB, as the kernel keeps it (VmHWM).
long PeakOwnKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

void Report(int fd, const std::string& text) {
    const std::string line = text + "\n";
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// ---- the child modes -------------------------------------------------------------------------

// The engine as the headless runner makes it: in-memory preferences and a fixed date when
// `dataDir` is empty, else the file store and the remote settings of that folder.
std::unique_ptr<engine::Engine> MakeEngine(uint64_t seed, const std::string& dataDir) {
    auto e = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = seed});
    e->log.SetThreshold(engine::LogLevel::Info);
    if (dataDir.empty()) {
        e->platform.device.clock = nullptr;
        e->platform.device.today = engine::LocalDate{2026, 1, 1};
        e->platform.prefs = std::make_shared<engine::MemoryPrefsStore>();
    } else {
        e->platform.device.clock = engine::SystemToday;
        e->platform.prefs = engine::OpenPrefsStore(dataDir);
        e->platform.remote = engine::OpenRemoteSettings(dataDir);
    }
    return e;
}

// Boots to the interactive home screen and reports the clock at each stage.
int ChildHome(int fd, uint64_t seed, const std::string& dataDir) {
    const long long mainAt = NowNs();
    auto e = MakeEngine(seed, dataDir);
    if (!e->LoadSceneImmediate("Main")) {
        Report(fd, "failed the scene Main did not load");
        return 1;
    }
    const long long sceneAt = NowNs();
    engine::HeadlessBackend backend(*e);
    long long tablesAt = 0, homeAt = 0;
    int frames = 0, tablesFrame = 0, homeFrame = 0, readyFrame = 0;
    while (frames < kBootFrames + 1 && !readyFrame) {
        e->RunFrame(backend.frameTime());
        ++frames;
        if (!tablesFrame && game::refdata::RefDataMgr::Instance().loaded) {
            tablesFrame = frames;
            tablesAt = NowNs();
        }
        if (!homeFrame && game::core::GameStateMgr::Instance().curState == game::core::GameState::Main) {
            homeFrame = frames;
            homeAt = NowNs();
        }
        if (autopilot::HomePilot::Ready()) readyFrame = frames;
    }
    if (!readyFrame) {
        Report(fd, "failed the home screen never answered");
        return 1;
    }
    // The first frame that handles a tap queued on the interactive home screen.
    e->RunFrame(backend.frameTime());
    ++frames;
    const long long readyAt = NowNs();
    char line[320];
    std::snprintf(
        line, sizeof line,
        "ok main=%lld scene=%lld tables=%lld home=%lld ready=%lld frames=%d tablesFrame=%d homeFrame=%d "
        "readyFrame=%d frameTime=%.6f hwm=%ld",
        mainAt, sceneAt, tablesAt, homeAt, readyAt, frames, tablesFrame, homeFrame, readyFrame,
        static_cast<double>(backend.frameTime()), PeakOwnKb());
    Report(fd, line);
    return 0;
}

// Plays one whole match as `fishsim --match MODE` does, back to the home screen.
int ChildMatch(int fd, uint64_t seed, const char* modeName) {
    const auto mode = game::arena::GameModeFromName(modeName);
    if (!mode) {
        Report(fd, std::string("failed no mode ") + modeName);
        return 1;
    }
    auto e = MakeEngine(seed, "");
    if (!e->LoadSceneImmediate("Main")) {
        Report(fd, "failed the scene Main did not load");
        return 1;
    }
    engine::HeadlessBackend backend(*e);
    autopilot::MatchDriver driver(*e, backend);
    const char* failure = nullptr;
    if (!driver.BootToMain()) {
        failure = "the home screen never came up";
    } else if (!driver.StartMatch(*mode)) {
        failure = "the match did not start";
    } else if (!driver.RunToGameOver()) {
        failure = "the match did not end";
    } else if (!driver.LeaveResult()) {
        failure = "the result screen did not lead home";
    }
    if (failure) {
        Report(fd, std::string("failed ") + failure + (driver.error.empty() ? "" : ": " + driver.error));
        return 1;
    }
    Report(fd, "ok hwm=" + std::to_string(PeakOwnKb()));
    return 0;
}

// ---- the parent ------------------------------------------------------------------------------

struct ChildRun {
    bool ok = false;
    long long startNs = 0;  // before fork()
    long long exitNs = 0;   // wait4() returned
    long maxRssKb = 0;      // ru_maxrss of the child
    double cpuMs = 0;       // the child's user and system time, its whole life
    std::string report;     // the child's line
};

// Starts `args` with its standard output and error on /dev/null and, with `reportPipe`, the
// write end of a pipe whose descriptor number is added as the last argument; reads the child's
// report from the pipe and waits for its end.
ChildRun RunChild(std::vector<std::string> args, bool reportPipe) {
    ChildRun run;
    int pipeFd[2] = {-1, -1};
    if (reportPipe && ::pipe(pipeFd) != 0) return run;
    if (reportPipe) args.push_back(std::to_string(pipeFd[1]));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    run.startNs = NowNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        if (reportPipe) ::close(pipeFd[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (reportPipe) ::close(pipeFd[1]);
    if (pid < 0) {
        if (reportPipe) ::close(pipeFd[0]);
        return run;
    }
    if (reportPipe) {
        char buf[512];
        ssize_t n;
        while ((n = ::read(pipeFd[0], buf, sizeof buf)) > 0) run.report.append(buf, static_cast<size_t>(n));
        ::close(pipeFd[0]);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.exitNs = NowNs();
    run.maxRssKb = usage.ru_maxrss;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!reportPipe || run.report.rfind("ok", 0) == 0);
    while (!run.report.empty() && run.report.back() == '\n') run.report.pop_back();
    return run;
}

// The number after "key=" in a report line.
double Field(const std::string& report, const char* key) {
    const std::string k = std::string(" ") + key + "=";
    const size_t at = report.find(k);
    return at == std::string::npos ? 0 : std::strtod(report.c_str() + at + k.size(), nullptr);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string SelfPath() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

struct HomeSummary {
    double median = 0, fastest = 0, slowest = 0;
    bool ok = false;
};

HomeSummary RunHome(const char* kind, const std::string& self, uint64_t seed, int runs,
                    const std::string& dataDir) {
    std::printf("\nhome screen, %s: ms from before fork() (the figure is \"ready\")\n", kind);
    std::printf("%-4s %8s %8s %8s %8s %8s %7s %8s %8s %9s %9s\n", "run", "main", "scene", "tables", "home",
                "ready", "frames", "exit", "cpu", "ru_maxrss", "VmHWM");
    std::vector<double> ready, cpu;
    double frameTime = 0;
    int frames = 0, tablesFrame = 0, homeFrame = 0, readyFrame = 0;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::string> args = {self, "--child-home", std::to_string(seed),
                                         dataDir.empty() ? "-" : dataDir};
        ChildRun run = RunChild(std::move(args), true);
        if (!run.ok) {
            std::fprintf(stderr, "bench_startup: the home-screen child failed: %s\n", run.report.c_str());
            return {};
        }
        auto at = [&](const char* key) {
            return (Field(run.report, key) - static_cast<double>(run.startNs)) / 1e6;
        };
        frames = static_cast<int>(Field(run.report, "frames"));
        tablesFrame = static_cast<int>(Field(run.report, "tablesFrame"));
        homeFrame = static_cast<int>(Field(run.report, "homeFrame"));
        readyFrame = static_cast<int>(Field(run.report, "readyFrame"));
        frameTime = Field(run.report, "frameTime");
        ready.push_back(at("ready"));
        cpu.push_back(run.cpuMs);
        std::printf("%-4d %8.2f %8.2f %8.2f %8.2f %8.2f %7d %8.2f %8.2f %6.1f MB %6.1f MB\n", r + 1,
                    at("main"), at("scene"), at("tables"), at("home"), at("ready"), frames,
                    static_cast<double>(run.exitNs - run.startNs) / 1e6, run.cpuMs, run.maxRssKb / 1024.0,
                    Field(run.report, "hwm") / 1024.0);
    }
    HomeSummary s{Median(ready), *std::min_element(ready.begin(), ready.end()),
                  *std::max_element(ready.begin(), ready.end()), true};
    std::printf(
        "%s: ready median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d starts; %d frames of %.4f s game "
        "time "
        "each (tables in at frame %d, home window opened at frame %d, its open animation over at frame %d, "
        "then "
        "the first frame that takes a tap); the child's cpu time to its exit, median %.2f ms\n",
        kind, s.median, s.fastest, s.slowest, runs, frames, frameTime, tablesFrame, homeFrame, readyFrame,
        Median(cpu));
    return s;
}

int CpusAllowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    return CPU_COUNT(&set);
}

}  // namespace

int main(int argc, char** argv) {
    // The hidden child modes; the last argument is the descriptor of the report pipe.
    if (argc == 5 && !std::strcmp(argv[1], "--child-home")) {
        const std::string dir = std::strcmp(argv[3], "-") ? argv[3] : "";
        return ChildHome(std::atoi(argv[4]), std::strtoull(argv[2], nullptr, 10), dir);
    }
    if (argc == 5 && !std::strcmp(argv[1], "--child-match"))
        return ChildMatch(std::atoi(argv[4]), std::strtoull(argv[2], nullptr, 10), argv[3]);

    uint64_t seed = 1;
    int runs = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::string self = SelfPath();
    if (self.empty()) {
        std::fprintf(stderr, "bench_startup: cannot find its own program to start\n");
        return 1;
    }
    const int cpus = CpusAllowed();
    if (cpus == 1) {
        std::printf("pinned to one core\n");
    } else {
        std::printf("not pinned (%d cores allowed): the targets are for one core, run under taskset -c N\n",
                    cpus);
    }
    std::printf(
        "Start-up: wall time from before fork() to the end of the first frame that handles a tap on the\n"
        "interactive home screen, in a child that execs this program: program load and static initialisers,\n"
        "the engine, the scene Main, the design tables (one a frame), the managers, the home window and its\n"
        "open animation (%.1f s of the window's real time, which the headless back end runs at its fixed "
        "frame\n"
        "time, so it costs frames, not waiting). Columns: main entered, scene loaded, tables in, home "
        "window\n"
        "opened, ready; exit is when wait4() returned; cpu is the child's user and system time to its exit\n"
        "(wall time well above it means the core was shared). Seed %llu.\n",
        static_cast<double>(game::ui::BaseWindow::animDuration), static_cast<unsigned long long>(seed));

    std::string tmpl = (std::filesystem::temp_directory_path() / "bench_startup_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "bench_startup: no temporary folder for the data-folder starts\n");
        return 1;
    }
    const std::string dataDir = tmpl + "/fishgame";
    const HomeSummary memory = RunHome("preferences in memory", self, seed, runs, "");
    const HomeSummary folder =
        memory.ok ? RunHome(("data folder " + dataDir).c_str(), self, seed, runs, dataDir) : HomeSummary{};
    std::filesystem::remove_all(tmpl);
    if (!memory.ok || !folder.ok) return 1;

    std::printf(
        "\nheadless match, seed %llu, peak resident set of the child (wait4 ru_maxrss; VmHWM as the\n"
        "child read it at the end)\n",
        static_cast<unsigned long long>(seed));
    rusage self_usage{};
    ::getrusage(RUSAGE_SELF, &self_usage);
    std::printf("(a child's ru_maxrss cannot be below this bench's own peak at the fork, %.1f MB)\n",
                self_usage.ru_maxrss / 1024.0);
    double worstMb = 0;
    for (const char* mode : {"Classic", "SoloMode", "BattleRoyale"}) {
        ChildRun run = RunChild({self, "--child-match", std::to_string(seed), mode}, true);
        if (!run.ok) {
            std::fprintf(stderr, "bench_startup: the %s match child failed: %s\n", mode, run.report.c_str());
            return 1;
        }
        const double mb = run.maxRssKb / 1024.0;
        worstMb = std::max(worstMb, mb);
        std::printf("%-13s %6.1f MB  (VmHWM %.1f MB, %.2f s)\n", mode, mb, Field(run.report, "hwm") / 1024.0,
                    static_cast<double>(run.exitNs - run.startNs) / 1e9);
    }
    const std::string fishsim = (std::filesystem::path(self).parent_path() / "fishsim").string();
    if (::access(fishsim.c_str(), X_OK) == 0) {
        ChildRun run = RunChild({fishsim, "--match", "Classic", "--seed", std::to_string(seed)}, false);
        if (!run.ok) {
            std::fprintf(stderr, "bench_startup: %s --match Classic failed\n", fishsim.c_str());
            return 1;
        }
        const double mb = run.maxRssKb / 1024.0;
        worstMb = std::max(worstMb, mb);
        std::printf("fishsim --match Classic --seed %llu: %.1f MB  (%.2f s)\n",
                    static_cast<unsigned long long>(seed), mb,
                    static_cast<double>(run.exitNs - run.startNs) / 1e9);
    }

    const bool homeMet = memory.median < kHomeTargetMs && folder.median < kHomeTargetMs;
    const bool memMet = worstMb < kMatchTargetMb;
    std::printf(
        "\ntargets (one core): home screen median < %.0f ms on both stores (%.2f / %.2f ms): %s; "
        "match peak < %.0f MB in every mode (highest %.1f MB): %s\n",
        kHomeTargetMs, memory.median, folder.median, homeMet ? "met" : "missed", kMatchTargetMb, worstMb,
        memMet ? "met" : "missed");
    return 0;
}
