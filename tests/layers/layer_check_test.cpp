/*
 * Runs the layer script on small made-up source trees and checks its exit status and output. A
 * test writes sources with Write, then Check runs the command at CHECK_LAYERS_PATH over the
 * scratch directory. The sources are never compiled, so the headers they name need not exist. A
 * forbidden include must give status 1 and its file and line; a tree of permitted ones must give
 * status 0 and no output at all.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch source tree with one file, checked by the layer script.
class LayerCheck : public ::testing::Test {
protected:
    // The directories come first because an ofstream does not create them. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before Check runs. An
    // existing file is replaced.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    // The script's output; its exit status in `status`.
    std::string Check(int* status) {
        // The quotes keep a path with spaces as one argument. Error output is joined to normal
        // output so that both end up in the returned text.
        const std::string cmd = std::string(CHECK_LAYERS_PATH) + " '" + root_.string() + "' 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        // Here status keeps the caller's value. Both tests start it at -1, which matches neither
        // expected status, so a script that could not start fails the test.
        if (!p) return out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // pclose waits for the script and returns a wait status, not the exit code. A script ended
        // by a signal gives -1.
        const int rc = pclose(p);
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        return out;
    }

    ScratchDir scratch_{"layers"};
    // Must stay below scratch_: members are initialised in the order they are declared, and this
    // one reads scratch_.
    const fs::path root_ = scratch_.path();
};

TEST_F(LayerCheck, RejectsEachIncludeAcrossTheLayersAndNamesTheFile) {
    struct Case {
        const char* file;
        const char* include;
    };
    // The entries vary the spelling as well as the layers: spaces around the hash sign, SDL in
    // quotes or in angle brackets, and paths that go through "..".
    const Case forbidden[] = {
        {"src/engine/tween/tween.cpp", "#include \"game/core/game_state_mgr.hpp\""},
        {"src/engine/engine.hpp", "#include \"autopilot/match_driver.hpp\""},
        {"src/engine/scene/scene.cpp", "#include \"engine/backend/headless/headless_backend.hpp\""},
        {"src/engine/render/draw.cpp", "#include <SDL2/SDL.h>"},
        {"src/engine/backend/headless/h.cpp", "#include \"game/arena/arena_mgr.hpp\""},
        {"src/engine/backend/headless/h.cpp", "#include \"engine/backend/sdl/sdl_backend.hpp\""},
        {"src/engine/backend/sdl/s.cpp", "#include \"game/core/event_mgr.hpp\""},
        {"src/game/core/game_util.cpp", "#include <SDL2/SDL.h>"},
        {"src/game/core/game_util.cpp", "  #  include <SDL_mixer.h>"},
        {"src/game/ui/x.hpp", "#include \"SDL2/SDL_ttf.h\""},
        {"src/game/arena/a.cpp", "#include \"engine/backend/headless/headless_backend.hpp\""},
        {"src/game/arena/a.cpp", "#include \"autopilot/egg_steering.hpp\""},
        {"src/game/arena/a.cpp", "#include \"game/ui/framework/window_mgr.hpp\""},
        {"src/game/core/c.hpp", "#include \"game/ui/battle/battle_window.hpp\""},
        {"src/game/progression/p.cpp", "#include \"game/boot/launch.hpp\""},
        {"src/game/ui/menus/m.cpp", "#include \"game/boot/launch.hpp\""},
        {"src/autopilot/a.cpp", "#include \"engine/backend/sdl/sdl_backend.hpp\""},
        {"src/autopilot/a.cpp", "#include <SDL2/SDL.h>"},
        {"tests/game/ui/fixture.hpp", "#include \"../ui_test_support.hpp\""},
        {"bench/match.cpp", "#include \"autopilot/../app/x.hpp\""},
        {"app/fishsim.cpp", "#include \"../src/game/x.hpp\""},
    };
    for (const Case& c : forbidden) {
        // Each case needs a tree of its own, or a bad file left by an earlier case would give
        // status 1 for it. Removing a directory that is not there is no error.
        fs::remove_all(root_ / "src");
        fs::remove_all(root_ / "tests");
        fs::remove_all(root_ / "bench");
        fs::remove_all(root_ / "app");
        Write(c.file, std::string("#pragma once\n") + c.include + "\n");
        int status = -1;
        const std::string out = Check(&status);
        EXPECT_EQ(status, 1) << c.file << ": " << c.include;
        EXPECT_NE(out.find(std::string(c.file) + ":2:"), std::string::npos) << out;
    }
}

TEST_F(LayerCheck, AcceptsIncludesEachLayerMayUse) {
    Write("src/engine/tween/tween.cpp", "#include \"engine/tween/tween.hpp\"\n#include <vector>\n");
    Write("src/engine/backend/sdl/sdl_backend.cpp",
          "#include <SDL2/SDL.h>\n#include <SDL2/SDL_mixer.h>\n#include \"engine/engine.hpp\"\n");
    Write("src/engine/backend/headless/headless_backend.cpp", "#include \"engine/engine.hpp\"\n");
    // The last of these lines is a commented-out SDL include, which must be ignored; a real one in
    // the same file is rejected in the test above.
    Write(
        "src/game/core/game_util.cpp",
        "#include \"game/core/game_util.hpp\"\n#include \"engine/log/log.hpp\"\n// #include <SDL2/SDL.h>\n");
    Write("src/game/ui/menus/main_window.cpp",
          "#include \"game/ui/framework/window_mgr.hpp\"\n#include \"game/arena/arena_mgr.hpp\"\n");
    Write("src/game/boot/launch.cpp",
          "#include \"game/ui/framework/window_mgr.hpp\"\n#include \"game/boot/launch.hpp\"\n");
    Write(
        "src/autopilot/match_driver.cpp",
        "#include \"engine/backend/headless/headless_backend.hpp\"\n#include \"game/arena/arena_mgr.hpp\"\n");
    Write("app/fishgame.cpp",
          "#include \"engine/backend/sdl/sdl_backend.hpp\"\n#include \"runner_options.hpp\"\n#include "
          "<SDL2/SDL.h>\n");
    Write("tests/game/ui/fixture.hpp", "#include \"game/ui_test_support.hpp\"\n");
    int status = -1;
    const std::string out = Check(&status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
}

}  // namespace
