#pragma once

#include <string>

#include "engine/scene/layers.hpp"
#include "engine/ui/canvas.hpp"
#include "game/arena/fish_arena.hpp"

namespace battletest {

// A bot that answers with its name, as the match's bots do.
class NamedBot : public fishtest::TestBot {
public:
    std::string GetName() override { return UserName(); }
};

// The shipped match window laid out on a canvas, over a small running arena, so its widgets run
// on their own as they do in a match.
class BattleWidgetsTest : public fishtest::FishArenaTest {
protected:
    void SetUp() override {
        FishArenaTest::SetUp();
        canvas = E().CreateGameObject("Canvas");
        canvas->SetLayer(engine::Layers::UI);
        canvas->AddComponent<engine::ui::Canvas>();
        auto prefab = E().resources.LoadPrefab("ui/Win_BattleWindow");
        ASSERT_TRUE(prefab);
        window = E().Instantiate(*prefab, canvas->transform());
        ASSERT_NE(window, nullptr);
    }

    template <typename T>
    T* Widget(const char* path) {
        engine::GameObject* go = window->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void SetActive(const char* path, bool on) { window->Find(path)->SetActive(on); }

    NamedBot* SpawnNamed(const std::string& name, engine::Vector3 at, int followers = 0) {
        auto* root = E().CreateGameObject("Bot", fishtest::PoolMgr::Instance().GetRoot());
        root->SetLayer(engine::Layers::Env);
        auto* bot = BuildBot<NamedBot>(root, at);
        bot->SetUserName(name);
        bot->InitChild();
        Grow(bot, followers);
        fishtest::ArenaMgr::Instance().AddFish(bot);
        return bot;
    }

    static void ClearFishList() {
        auto& arena = fishtest::ArenaMgr::Instance();
        while (!arena.fishList().empty()) arena.RemoveFish(arena.fishList().front().Get());
    }

    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* window = nullptr;
};

}  // namespace battletest
