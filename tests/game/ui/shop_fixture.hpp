#pragma once

// The shipped game booted to its home screen with the shop opened through its button; drags in
// screen pixels on the carousel.

#include <cmath>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/progression/shop_mgr.hpp"
#include "game/ui/shop/shop_window.hpp"
#include "menus_fixture.hpp"

namespace shoptest {

class ShopTest : public menutest::HomeScreenTest {
protected:
    // Frames enough for the open animation, the one-frame wait and the 0.35-s scroll.
    static constexpr int kSettleFrames = 90;

    void OpenShop() {
        Press(home_->shopButton.Get());
        Frames(kSettleFrames);
        shop_ = game::ui::ShopWindow::Instance();
        ASSERT_NE(shop_, nullptr);
        ASSERT_TRUE(game::ui::WindowMgr::Instance().IsOpen("ShopWindow"));
    }
    template <typename T = engine::ui::RectTransform>
    T* Part(const char* path) {
        engine::GameObject* go = shop_->gameObject()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    game::ui::ShopItemCell* Cell(int itemId) {
        for (auto& c : shop_->itemProxyList) {
            if (c->item && c->item->GetItemId() == itemId) return c.get();
        }
        return nullptr;
    }
    int IndexOf(const game::ui::ShopItemCell* cell) const {
        for (size_t i = 0; i < shop_->itemProxyList.size(); ++i) {
            if (shop_->itemProxyList[i].get() == cell) return static_cast<int>(i);
        }
        return -1;
    }
    int SelectedId() const {
        return shop_->selectedItem && shop_->selectedItem->item ? shop_->selectedItem->item->GetItemId() : -1;
    }
    // Selects a cell as the tags do and lets the scroll end.
    void Select(int itemId) {
        shop_->ChangeSkinInfo(Cell(itemId));
        Frames(kSettleFrames);
    }
    // The carousel's middle on the screen and the distance between two cells, in pixels.
    engine::Vector2 CarouselCentre() { return Pixels(shop_->scrollView.Get()); }
    float CellPitchPixels() {
        auto& cells = shop_->itemProxyList;
        auto at = [](game::ui::ShopItemCell* c) {
            return engine::ui::Canvas::WorldToScreen(c->root->transform()->position());
        };
        return at(cells[1].get()).x - at(cells[0].get()).x;
    }
    // Presses on the carousel's middle, moves `dx` pixels over `steps` frames, then holds still
    // for `hold` frames before releasing.
    void Drag(float dx, int steps, int hold) {
        const engine::Vector2 from = CarouselCentre();
        backend_.PointerDown(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            backend_.PointerMove({from.x + dx * i / steps, from.y});
            Frames(1);
        }
        Frames(hold);
        backend_.PointerUp({from.x + dx, from.y});
        Frames(1);
    }
    // Runs until the carousel has stopped and the snap has ended.
    void Settle() {
        backend_.RunUntil([this] { return shop_->scrollView->velocity().x == 0; }, 900);
        Frames(kSettleFrames);
    }
    static float Scale(const game::ui::ShopItemCell* c) { return c->root->transform()->localScale().x; }

    // A tap as a quick finger gives it: press and release within one frame.
    void QuickTap(engine::Component* c) {
        const engine::Vector2 at = Pixels(c);
        backend_.PointerDown(at);
        backend_.PointerUp(at);
        Frames(1);
    }

    game::ui::ShopWindow* shop_ = nullptr;
};

}  // namespace shoptest
