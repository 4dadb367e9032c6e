// The soak run: many seeded matches in a row, played through the real screens as a player would.
// Each loop: the home screen (presses on its buttons and on random points, whatever they open, and
// the way back), the mode panel and the start button, the match (the autopilot steers, random
// presses come in between), the notices and the result screen (collect and video in turn), and
// the home screen again, where the live heap is measured. The host is the scripted one, answering
// the rewarded video and the interstitials as the real host does; a back-key press that asks the
// host to quit (one comes after the last loop) ends that engine, and the player opens the game
// again: a fresh engine on the same preferences, whose home screen takes a few more presses. The run fails,
// with the figures, on a screen that does not come within its frame budget, a payload fault, a button seen
// and never pressed, a back key that did not reach the host, a heap that keeps growing, or an exception
// line or an error line other than the designed ones in the game's log; the sanitizers stop it on
// their own reports, and the leak check runs at its exit.
//
//   fish_soak [--mode Classic|SoloMode|BattleRoyale|all] [--matches N] [--seed S] [--warmup N]
//             [--heap-bound BYTES] [--fps N] [--verbose]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autopilot/home_pilot.hpp"
#include "autopilot/match_driver.hpp"
#include "autopilot/result_pilot.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/backend/headless/scripted_host.hpp"
#include "engine/engine.hpp"
#include "engine/platform/audio_device.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/prefs_store.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/core/event_args.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/ui/framework/window_mgr.hpp"
#include "game/ui/menus/main_window.hpp"
#include "game/ui/menus/pause_window.hpp"
#include "soak/button_tour.hpp"
#include "soak/heap_meter.hpp"
#include "support/log_lines.hpp"

namespace {

using game::arena::GameMode;
using game::core::GameState;
using game::core::GameStateMgr;
using soak::ButtonTour;

// Budgets of the phases, in seconds of the headless clock.
constexpr float kBootSeconds = 10;
constexpr float kHomeSeconds = 20;  // back to the home screen from whatever a press opened
constexpr float kStartSeconds = 10;
constexpr float kMatchSeconds = 150;             // a match lasts 120 s at most, after its wait
constexpr float kResultSeconds = 40;             // the notices, the reward and the way home
constexpr int kSettleMin = 15, kSettleMax = 45;  // frames after an explore press
constexpr int kWarmupActions = 80;  // presses at most while new buttons are found in a warm-up loop

std::vector<GameMode> AllModes() {
    std::vector<GameMode> modes;
    for (const auto& entry : game::arena::kModeTable) modes.push_back(entry.mode);
    return modes;
}

struct Options {
    std::vector<GameMode> modes = AllModes();
    int matches = 6;  // per mode
    uint64_t seed = 1;
    size_t warmup = 2;
    long long heapBound = 64 * 1024;  // bytes above the baseline
    double slopeBound = 6 * 1024;     // bytes per match after the warm-up
    // Frames a second of the headless clock: the fixed steps of the match are the same at any
    // rate, and 30 a second, a phone's usual rate, plays a match in half the frames of 60.
    int fps = 30;
    bool verbose = false;
};

// The scripted test host answering as the real host does: a rewarded video shows, plays to the
// end and closes; an interstitial shows and closes; the channel is the waterfall one. Both quit
// calls are noted. The record of calls is dropped at each loop, so the soak's own bookkeeping
// does not grow.
class SoakHost : public engine::ScriptedHost {
public:
    SoakHost() {
        answers["getChannel"] = game::platform::AdsMgr::kWaterfallChannel;
        const std::string reward = std::to_string(game::platform::AdsMgr::m_RewardVideoAdParam);
        OnCall("showWaterFallRewardAd", {{"SDKManager", "onAdShow", AdJson(reward)},
                                         {"SDKManager", "onAdComplete", AdJson(reward)},
                                         {"SDKManager", "onAdClose", AdJson(reward)}});
    }

    std::string Call(const std::string& method, const engine::HostArgs& args) override {
        std::string answer = ScriptedHost::Call(method, args);
        ++callCounts[method];
        if (method == "showWaterFallInterstitialAd" && !args.empty()) {
            if (const int32_t* slot = std::get_if<int32_t>(&args[0])) {
                Reply("onAdShow", AdJson(std::to_string(*slot)));
                Reply("onAdClose", AdJson(std::to_string(*slot)));
            }
        }
        if (method == "Quit" || method == "onQuitGame") quitAsked = true;
        return answer;
    }

    bool quitAsked = false;
    std::map<std::string, int> callCounts;
};

// FISH_SOAK_HEAP_PROFILE=all, or a list of match numbers such as 10,30: the sanitizer's heap
// profile after those matches, to find what grows.
bool ProfileAfter(int match) {
    const char* list = std::getenv("FISH_SOAK_HEAP_PROFILE");
    if (!list) return false;
    if (std::strcmp(list, "all") == 0) return true;
    const std::string text = std::string(",") + list + ",";
    return text.find("," + std::to_string(match) + ",") != std::string::npos;
}

int g_payloadFaults = 0;
void CountPayloadFault(const std::string& fault) {
    if (++g_payloadFaults <= 10) std::fprintf(stderr, "fish_soak: payload fault: %s\n", fault.c_str());
}

// Warnings and errors of the game's log, by text (a few dozen distinct texts kept), and the lines
// that fail the run: exceptions, and errors other than the designed ones (the first few kept).
struct LogTally {
    std::map<std::string, int> texts;
    std::vector<std::string> unexpected;
    int warnings = 0, errors = 0, exceptions = 0, dropped = 0, unexpectedCount = 0;

    void Note(const engine::LogEntry& entry) {
        if (testlog::IsUnexpected(entry) && ++unexpectedCount <= 10)
            unexpected.push_back(testlog::LineText(entry));
        switch (entry.level) {
            case engine::LogLevel::Warning:
                ++warnings;
                break;
            case engine::LogLevel::Error:
                ++errors;
                break;
            case engine::LogLevel::Exception:
                ++exceptions;
                break;
            default:
                return;
        }
        auto it = texts.find(entry.text);
        if (it != texts.end()) {
            ++it->second;
        } else if (texts.size() < 40) {
            texts.emplace(entry.text, 1);
        } else {
            ++dropped;
        }
    }
};

class SoakRun {
public:
    SoakRun(const Options& opts, GameMode mode, ButtonTour& tour, LogTally& log)
        : opts_(opts), mode_(mode), tour_(tour), log_(log), rng_(opts.seed * 7919 + static_cast<int>(mode)) {
        host_ = std::make_shared<SoakHost>();
        prefs_ = std::make_shared<engine::MemoryPrefsStore>();
    }

    // Plays the loops; false with the reason in `error`.
    bool Run() {
        if (!Launch()) return false;
        for (int k = 0; k < opts_.matches; ++k) {
            if (!Loop(k)) {
                error = "match " + std::to_string(k + 1) + " of " + game::arena::GameModeName(mode_) + ": " +
                        error;
                return false;
            }
        }
        // The back key after the last measurement, so that every heap figure is of one engine.
        if (opts_.matches > 0 && !QuitAndReopen()) return false;
        frames += engine_->time.frameCount;
        if (relaunches != quitPresses)
            return Fail(std::to_string(quitPresses) + " presses of the back key asked the host to quit " +
                        std::to_string(relaunches) + " times");
        return true;
    }

    std::string error;
    std::vector<size_t> heap;     // after each match, back on the home screen
    std::vector<int> heapEngine;  // the engine each was measured in: 0 for the first, 1 after a quit...
    long long frames = 0;
    int relaunches = 0, quitPresses = 0, collects = 0, videos = 0, notices = 0, leftByPress = 0,
        startedByPress = 0;
    std::map<std::string, int> modesPlayed;

private:
    using Soak = soak::ButtonTour;

    // A fresh engine on the run's preferences and host, booted to the home screen.
    bool Launch() {
        if (engine_) frames += engine_->time.frameCount;
        driver_.reset();
        backend_.reset();
        engine_.reset();
        host_->TakeMessages();
        host_->quitAsked = false;
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = opts_.seed + relaunches});
        engine_->log.SetThreshold(engine::LogLevel::Warning);
        engine_->log.SetSink([this](const engine::LogEntry& entry) { log_.Note(entry); });
        engine_->platform.device.clock = nullptr;
        engine_->platform.device.today = engine::LocalDate{2026, 1, 1};
        engine_->platform.prefs = prefs_;
        engine_->platform.host = host_;
        if (!engine_->LoadSceneImmediate("Main")) return Fail("the scene Main did not load");
        backend_ = std::make_unique<engine::HeadlessBackend>(*engine_, 1.f / static_cast<float>(opts_.fps));
        driver_ = std::make_unique<autopilot::MatchDriver>(*engine_, *backend_, true);
        if (!driver_->BootToMain(Budget(kBootSeconds)))
            return Fail("the home screen never came up after the start-up");
        return true;
    }

    // One frame; a quit asked of the host ends the engine and the game is opened again.
    bool Frame() {
        backend_->RunFrames(1);
        if (host_->quitAsked || engine_->quitRequested) {
            ++relaunches;
            if (opts_.verbose) std::printf("  the host was asked to quit: opening the game again\n");
            return Launch();
        }
        return true;
    }
    bool Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!Frame()) return false;
        }
        return true;
    }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    static GameState State() { return GameStateMgr::Instance().curState; }
    static std::string OpenWindows() {
        std::string out;
        for (const std::string& w : game::ui::WindowMgr::Instance().openList)
            out += (out.empty() ? "" : ", ") + w;
        return out.empty() ? "none" : out;
    }
    engine::Vector2 RandomPoint() {
        const auto& d = engine_->platform.device;
        return {std::uniform_real_distribution<float>(0, static_cast<float>(d.screenWidth))(rng_),
                std::uniform_real_distribution<float>(0, static_cast<float>(d.screenHeight))(rng_)};
    }
    int Budget(float seconds) const { return static_cast<int>(seconds * static_cast<float>(opts_.fps)); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A swipe across the screen over a few frames, as on the shop's carousel.
    bool Swipe() {
        engine::Vector2 from = RandomPoint(), to = RandomPoint();
        backend_->PointerDown(from);
        for (int i = 1; i <= 4; ++i) {
            if (!Frame()) return false;
            const float t = i / 4.f;
            backend_->PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        backend_->PointerUp(to);
        return Frame();
    }

    bool Loop(int k) {
        const bool warm = static_cast<size_t>(k) < opts_.warmup;
        if (!BackHome("before the match")) return false;
        if (!Explore(warm, false)) return false;
        if (State() != GameState::Battle) {
            if (!BackHome("after the presses on the home screen")) return false;
            if (!Start()) return false;
        } else {
            ++startedByPress;
        }
        if (!PlayMatch()) return false;
        if (!LeaveResult(k)) return false;
        if (!BackHome("after the result screen")) return false;
        // The same point of every loop: on the home screen, the records of the test host and of
        // the headless sound and vibration devices given up, memory and all (they keep every call).
        host_->calls = {};
        if (auto* audio = dynamic_cast<engine::RecordingAudioDevice*>(engine_->platform.audio.get()))
            audio->calls = {};
        if (auto* haptics = dynamic_cast<engine::RecordingHaptics*>(engine_->platform.haptics.get()))
            haptics->played = {};
        heap.push_back(soak::LiveHeapBytes());
        heapEngine.push_back(relaunches);
        if (ProfileAfter(k + 1)) {
            std::fprintf(stderr, "== heap profile after match %d\n", k + 1);
            soak::PrintHeapProfile();
        }
        if (opts_.verbose)
            std::printf("  match %d (%s): heap %zu bytes, %lld frames so far\n", k + 1,
                        game::arena::GameModeName(game::arena::MatchMgr::Instance().GetGameMode()),
                        heap.back(), frames + static_cast<long long>(engine_->time.frameCount));
        return true;
    }

    // The back key on the home screen: the host is asked to quit, the game is opened again on
    // the same preferences, and its home screen takes a few more presses.
    bool QuitAndReopen() {
        engine_->input.PushKey(engine::Key::Escape);
        ++quitPresses;
        if (!Frames(Between(kSettleMin, kSettleMax))) return false;
        if (!BackHome("after the game was opened again")) return false;
        if (!Explore(false, false)) return false;
        if (State() == GameState::Battle) {
            // A press found the start button: that match is played out as any other.
            ++startedByPress;
            if (!PlayMatch() || !LeaveResult(0)) return false;
        }
        return BackHome("after the presses on the game opened again");
    }

    // Closes, one press at a time, whatever stands over the home screen until it answers.
    bool BackHome(const char* when) {
        for (int i = 0; i < Budget(kHomeSeconds); ++i) {
            if (autopilot::HomePilot::Ready()) return true;
            if (i % 20 == 19 && State() == GameState::Main) CloseOneWindow();
            if (!Frame()) return false;
        }
        return Fail(std::string("the home screen did not come back ") + when + " within " +
                    std::to_string(Budget(kHomeSeconds)) + " frames (state " +
                    std::to_string(static_cast<int>(State())) + ", open windows: " + OpenWindows() + ")");
    }

    void CloseOneWindow() {
        auto targets = Soak::Reachable();
        tour_.See(targets);
        for (const auto& t : targets) {
            if (Soak::IsCloser(t.id)) {
                tour_.Press(t);
                return;
            }
        }
        // A window without a close button: its background press closes it.
        for (const std::string& name : game::ui::WindowMgr::Instance().openList) {
            if (name == "MainWindow") continue;
            auto* w = game::ui::WindowMgr::Instance().GetWindow(name);
            if (w && w->emptyCloseObject() && w->emptyCloseObject()->activeInHierarchy()) {
                autopilot::HomePilot::TapIn(w, w->emptyCloseObject()->name());
                return;
            }
        }
    }

    // Presses on the home screen and whatever it opens: in a warm-up loop every reachable button
    // not yet pressed; then a few random presses, on buttons and on points, and the odd swipe.
    // With `quit` one of them is the back key, which asks the host to quit.
    bool Explore(bool warm, bool quit) {
        const int actions = warm ? kWarmupActions : Between(2, 6);
        const int quitAt = quit ? Between(0, 1) : -1;  // before a press can start the match
        for (int a = 0; a < actions; ++a) {
            if (a == quitAt) {
                engine_->input.PushKey(engine::Key::Escape);
                ++quitPresses;
                if (!Frames(Between(kSettleMin, kSettleMax))) return false;
                continue;
            }
            if (State() == GameState::Battle) return true;  // a press started the match
            auto targets = Soak::Reachable();
            tour_.See(targets);
            Soak::Target t;
            const bool hasNew = std::any_of(targets.begin(), targets.end(),
                                            [&](const Soak::Target& x) { return !tour_.WasPressed(x.id); });
            const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
            if (warm && !hasNew) {
                // Back to a button that once brought up buttons not pressed yet, else done.
                if (!tour_.PickOpener(targets, t)) break;
                tour_.Press(t);
            } else if (warm || (hasNew && r < 0.5)) {
                tour_.Pick(targets, rng_, t, true);
                tour_.Press(t);
            } else if (r < 0.75 && tour_.Pick(targets, rng_, t, false)) {
                tour_.Press(t);
            } else if (r < 0.95) {
                tour_.PressPoint(RandomPoint());
            } else if (!Swipe()) {
                return false;
            }
            if (!Frames(Between(kSettleMin, kSettleMax))) return false;
        }
        return true;
    }

    // The mode button, the mode's card and the start button; the mode panel is closed first when
    // a press left it open.
    bool Start() {
        if (auto* home = game::ui::MainWindow::Instance()) {
            engine::GameObject* panel = home->gameObject()->Find("GameModelPanel");
            if (panel && panel->activeInHierarchy()) {
                autopilot::HomePilot::Tap("btnGameModel");
                if (!Frames(10)) return false;
            }
        }
        if (!driver_->StartMatch(mode_, Budget(kStartSeconds)))
            return Fail("the match did not start: " + driver_->error);
        tour_.NotePressed("MainWindow/btnStart (a press trigger, by the match start)");
        return true;
    }

    // The autopilot steers; random presses on points and on whatever buttons the match shows.
    bool PlayMatch() {
        ++modesPlayed[game::arena::GameModeName(game::arena::MatchMgr::Instance().GetGameMode())];
        for (int i = 0; i < Budget(kMatchSeconds); ++i) {
            if (State() == GameState::GameOver) return true;
            if (State() != GameState::Battle)
                return Fail("the match left for state " + std::to_string(static_cast<int>(State())) +
                            " before its end (open windows: " + OpenWindows() + ")");
            driver_->Steer();
            if (Chance(1.0 / 120)) tour_.PressPoint(RandomPoint());
            if (Chance(1.0 / 300)) {
                auto targets = Soak::Reachable();
                tour_.See(targets);
                Soak::Target t;
                if (tour_.Pick(targets, rng_, t, true)) tour_.Press(t);
            }
            if (!Frame()) return false;
        }
        return Fail("the match did not end within " + std::to_string(Budget(kMatchSeconds)) + " frames");
    }

    // The result screen: a press or two on its other buttons and on points, then collect or the
    // video in turn, through the notices.
    bool LeaveResult(int k) {
        const auto choice =
            k % 2 ? autopilot::ResultPilot::Choice::Video : autopilot::ResultPilot::Choice::Collect;
        autopilot::ResultPilot pilot(choice);
        int pokes = Between(0, 2);
        for (int i = 0; i < Budget(kResultSeconds); ++i) {
            if (State() == GameState::Main && !pilot.pressed()) {
                // A press of ours left the result screen before the pilot's.
                ++leftByPress;
                return true;
            }
            // Before the reward: the result screen's other buttons, one not pressed yet at once,
            // and a random press or two.
            auto* notice = game::ui::PauseWindow::Instance();
            const bool noticeUp = notice && notice->gameObject()->activeInHierarchy();
            // A notice (a new level, a new skin) is pressed away as the pilot would, and noted.
            if (noticeUp && !pilot.pressed()) {
                if (autopilot::ResultPilot::Answers(notice)) {
                    auto targets = Soak::Reachable();
                    tour_.See(targets);
                    for (const auto& t : targets) {
                        if (t.id == "PauseWindow/imgTip") {
                            tour_.Press(t);
                            ++notices;
                            break;
                        }
                    }
                }
                if (!Frame()) return false;
                continue;
            }
            if (!pilot.pressed() && !noticeUp &&
                autopilot::ResultPilot::Answers(game::ui::GameOverWindow::Instance())) {
                auto targets = Soak::Reachable();
                tour_.See(targets);
                std::erase_if(targets, [](const Soak::Target& t) {
                    return t.id.find("/Collection/") != std::string::npos;
                });
                Soak::Target t;
                bool pressed = false;
                if (tour_.Pick(targets, rng_, t, true) && !tour_.WasPressed(t.id)) {
                    tour_.Press(t);
                    pressed = true;
                } else if (pokes > 0 && Chance(0.02)) {
                    --pokes;
                    if (Chance(0.5) && tour_.Pick(targets, rng_, t, false))
                        tour_.Press(t);
                    else
                        tour_.PressPoint(RandomPoint());
                    pressed = true;
                }
                if (pressed) {
                    if (!Frames(Between(kSettleMin, kSettleMax))) return false;
                    continue;
                }
            }
            // The buttons the pilot presses are pressed by a player too.
            if (i % 10 == 0) tour_.See(Soak::Reachable());
            switch (pilot.Step()) {
                case autopilot::ResultPilot::Result::Running:
                    break;
                case autopilot::ResultPilot::Result::Home:
                    (choice == autopilot::ResultPilot::Choice::Video ? videos : collects)++;
                    tour_.NotePressed(std::string("GameOverWindow/") +
                                      autopilot::ResultPilot::ButtonPath(choice));
                    return true;
                case autopilot::ResultPilot::Result::Failed:
                    return Fail("the result screen: " + pilot.message);
            }
            if (!Frame()) return false;
        }
        return Fail("the result screen did not lead home within " + std::to_string(Budget(kResultSeconds)) +
                    " frames (open windows: " + OpenWindows() + ")");
    }

    const Options& opts_;
    GameMode mode_;
    ButtonTour& tour_;
    LogTally& log_;
    std::mt19937_64 rng_;
    std::shared_ptr<SoakHost> host_;
    std::shared_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<autopilot::MatchDriver> driver_;
};

std::optional<std::string> ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--mode" || a == "--matches" || a == "--seed" || a == "--warmup" ||
                   a == "--heap-bound" || a == "--fps") {
            const char* v = value();
            if (!v) return a + " needs a value";
            char* end = nullptr;
            const long long n = std::strtoll(v, &end, 10);
            if (a == "--mode") {
                if (std::strcmp(v, "all") == 0) continue;
                auto mode = game::arena::GameModeFromName(v);
                if (!mode) return "--mode needs " + game::arena::ModeNames(", ") + " or all, not " + v;
                o.modes = {*mode};
            } else if (*end || n < 0) {
                return a + " needs a number, not " + v;
            } else if (a == "--matches") {
                o.matches = static_cast<int>(n);
            } else if (a == "--seed") {
                o.seed = static_cast<uint64_t>(n);
            } else if (a == "--fps") {
                if (n < 10 || n > 240) return "--fps needs a rate from 10 to 240, not " + std::string(v);
                o.fps = static_cast<int>(n);
            } else if (a == "--warmup") {
                if (n < 1) return std::string("--warmup needs 1 or more, not ") + v;
                o.warmup = static_cast<size_t>(n);
            } else {
                o.heapBound = n;
            }
        } else {
            return "unknown option " + a;
        }
    }
    // Fewer matches would leave the heap unjudged.
    const size_t least = o.warmup + soak::kLeastFit;
    if (static_cast<size_t>(o.matches) < least)
        return "--matches " + std::to_string(o.matches) + " is too few for the heap check: it needs " +
               std::to_string(least) + " a mode at least (" + std::to_string(o.warmup) + " of warm-up and " +
               std::to_string(soak::kLeastFit) + " to fit the slope over)";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options opts;
    if (auto err = ParseOptions(argc, argv, opts)) {
        std::fprintf(stderr,
                     "fish_soak: %s\nusage: fish_soak [--mode %s|all] [--matches N] "
                     "[--seed S] [--warmup N] [--heap-bound BYTES] [--fps N] [--verbose]\n",
                     err->c_str(), game::arena::ModeNames("|").c_str());
        return 2;
    }
    game::core::SetPayloadFaultHandler(&CountPayloadFault);
    const auto began = std::chrono::steady_clock::now();
    ButtonTour tour;
    LogTally log;
    bool failed = false;
    long long frames = 0;
    for (GameMode mode : opts.modes) {
        SoakRun run(opts, mode, tour, log);
        const bool ok = run.Run();
        frames += run.frames;
        std::printf("%s: %zu matches (", game::arena::GameModeName(mode), run.heap.size());
        for (const auto& [name, n] : run.modesPlayed) std::printf("%s %d ", name.c_str(), n);
        std::printf(
            "played), %lld frames, %d collected, %d by video, %d left by another press, %d started by a "
            "press, %d notices pressed away, %d back-key presses and %d fresh engines after the host was "
            "asked "
            "to quit\n",
            run.frames, run.collects, run.videos, run.leftByPress, run.startedByPress, run.notices,
            run.quitPresses, run.relaunches);
        std::printf("  heap after each match (%s; * a fresh engine after a quit):", soak::HeapMeterName());
        for (size_t i = 0; i < run.heap.size(); ++i)
            std::printf(" %zu%s", run.heap[i], run.heapEngine[i] ? "*" : "");
        std::printf("\n");
        if (!ok) {
            std::fprintf(stderr, "fish_soak: FAILED: %s\n", run.error.c_str());
            failed = true;
            continue;
        }
        // Judged over the first engine's figures: a fresh engine starts from a smaller heap.
        std::vector<size_t> first;
        for (size_t i = 0; i < run.heap.size() && run.heapEngine[i] == 0; ++i) first.push_back(run.heap[i]);
        const soak::HeapVerdict verdict =
            soak::JudgeHeap(first, opts.warmup, opts.heapBound, opts.slopeBound);
        std::printf("  %s\n", verdict.text.c_str());
        if (!verdict.judged) {
            // A fresh engine came up before the last match: its figures start from a smaller heap.
            std::fprintf(stderr, "fish_soak: FAILED: %s: %s of the first engine\n",
                         game::arena::GameModeName(mode), verdict.text.c_str());
            failed = true;
        } else if (verdict.grows) {
            std::fprintf(stderr, "fish_soak: FAILED: %s: the heap keeps growing: %s\n",
                         game::arena::GameModeName(mode), verdict.text.c_str());
            failed = true;
        }
    }
    std::printf("buttons (%zu pressed of %zu seen):\n%s", tour.pressedCount(), tour.seenCount(),
                tour.Report().c_str());
    if (auto missed = tour.Missed(); !missed.empty() && !failed) {
        for (const std::string& id : missed)
            std::fprintf(stderr, "fish_soak: FAILED: the button %s was %s and never pressed\n", id.c_str(),
                         tour.WasReachable(id) ? "reachable" : "shown but off the screen or covered");
        failed = true;
    }
    std::printf("log: %d warnings, %d errors, %d exceptions; texts:\n", log.warnings, log.errors,
                log.exceptions);
    for (const auto& [text, n] : log.texts) std::printf("  %6d  %.150s\n", n, text.c_str());
    if (log.dropped) std::printf("  (%d lines of other texts)\n", log.dropped);
    if (log.unexpectedCount) {
        std::fprintf(stderr,
                     "fish_soak: FAILED: %d exception or unexpected error lines in the log, the first:\n",
                     log.unexpectedCount);
        for (const std::string& line : log.unexpected) std::fprintf(stderr, "  %.300s\n", line.c_str());
        failed = true;
    }
    if (g_payloadFaults) {
        std::fprintf(stderr, "fish_soak: FAILED: %d payload faults\n", g_payloadFaults);
        failed = true;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%lld frames in %.1f s of wall time\n", frames, seconds);
    std::printf("%s\n", failed ? "fish_soak: FAILED" : "fish_soak: passed");
    return failed ? 1 : 0;
}
