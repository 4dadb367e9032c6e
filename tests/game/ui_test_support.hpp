#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "game/ui/framework/base_window_wrapper.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_engine.hpp"

namespace uitest {

// Hooks seen by the recording windows, as "Class:Hook".
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> h;
    return h;
}

// What the hooks found: the object active when the open animation begins, and the open flag
// already changed when the first hook of an opening or closing runs.
struct HookFlags {
    virtual ~HookFlags() = default;
    bool activeAtOpenBegin = false;
    bool openAtBeforeOpen = false;
    bool openAtRemoveListeners = true;
};

template <typename T>
class RecordingWindow : public game::ui::BaseWindowWrapper<T>, public HookFlags {
public:
    int inits = 0;

protected:
    void Note(const char* hook) { Hooks().push_back(this->TypeName() + ":" + hook); }
    void OnInit() override {
        ++inits;
        Note("OnInit");
    }
    void OnBeforeOpen() override {
        openAtBeforeOpen = this->hasOpen;
        Note("OnBeforeOpen");
    }
    void AddListeners() override { Note("AddListeners"); }
    void OnOpenBegin() override {
        activeAtOpenBegin = this->gameObject()->activeInHierarchy();
        Note("OnOpenBegin");
    }
    void OnOpen() override { Note("OnOpen"); }
    void RemoveListeners() override {
        openAtRemoveListeners = this->hasOpen;
        Note("RemoveListeners");
    }
    void OnBeforeClose() override { Note("OnBeforeClose"); }
    void OnClose() override {
        Note("OnClose");
        game::ui::BaseWindow::OnClose();
    }
};

// An engine whose assets live in a scratch folder, so each test writes the templates it needs.
// The shipped UI templates ("WindowClose", "WindowMask") and particle effects are copied in.
class UiTest : public EngineTest {
protected:
    UiTest() {
        std::filesystem::create_directories(root_ / "ui");
        std::filesystem::create_directories(root_ / "scenes");
        auto shipped = std::filesystem::path(engine::ResourceStore::DefaultRoot());
        std::filesystem::copy(shipped / "ui" / "Prefab", root_ / "ui" / "Prefab",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root_ / "Prefab");
        std::filesystem::copy(shipped / "Prefab" / "Particles", root_ / "Prefab" / "Particles",
                              std::filesystem::copy_options::recursive);
        Write("scenes/Empty.json", R"({"objects":[]})");
        E().resources.SetRoot(root_.string());
        E().log.SetThreshold(engine::LogLevel::Exception);
        Hooks().clear();
    }

    void Write(const std::string& rel, const std::string& text) {
        auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A window template: its class and WindowInfo fields (JSON members, without braces).
    void WriteWindow(const std::string& cls, const std::string& info, const std::string& children = "") {
        Write(
            "ui/Win_" + cls + ".json",
            R"({"name":")" + cls +
                R"(","layer":"UI","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"CanvasGroup"},{"type":"WindowInfo")" +
                (info.empty() ? "" : "," + info) + R"(},{"type":")" + cls + R"("}],"children":[)" + children +
                "]}");
    }
    // The UI root with its four canvases, as the scene carries it.
    engine::GameObject* MakeUiRoot() {
        Write("ui/TestUIRoot.json", R"({"name":"UIRoot","layer":"UI","components":[{"type":"UIRootTwoD",
            "normalCanvas":"Normal","modalCanvas":"Modal","tipCanvas":"Tips","systemCanvas":"System"}],
            "children":[{"name":"Normal","components":[{"type":"Canvas","sortingOrder":0}]},
                        {"name":"Modal","components":[{"type":"Canvas","sortingOrder":10}]},
                        {"name":"Tips","components":[{"type":"Canvas","sortingOrder":20}]},
                        {"name":"System","components":[{"type":"Canvas","sortingOrder":30}]}]})");
        auto prefab = E().resources.LoadPrefab("ui/TestUIRoot");
        return E().Instantiate(*prefab);
    }
    std::vector<std::string> HooksOf(const std::string& cls) const {
        std::vector<std::string> out;
        for (auto& h : Hooks()) {
            if (h.rfind(cls + ":", 0) == 0) out.push_back(h.substr(cls.size() + 1));
        }
        return out;
    }

    ScratchDir scratch_{"fish_ui"};
    const std::filesystem::path root_ = scratch_.path();
};

}  // namespace uitest
