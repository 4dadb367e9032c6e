/*
 * Fills one ranking row from a fish and colours it by place. The constructor looks up the row's
 * texts and images and loads both eat icons once; SetData then takes fish and place from an entry,
 * turns the row on and runs Refresh, which writes the texts and ends in SetColor. Clear lets go of
 * the fish and hides the row, so rows can be used again.
 */
#include "game/ui/over/over_rank_item.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/base_player.hpp"
#include "game/arena/match_mgr.hpp"
#include "game/arena/rank_entry.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/core/res_mgr.hpp"

namespace game::ui {

using core::ObjectUtil;
using engine::ui::Image;
using engine::ui::Text;

namespace {

constexpr engine::Color Rgba8(int r, int g, int b, int a) {
    // The float divisor matters, since whole-number division would turn every channel below 255
    // into 0. The first place's 255, 197, 38 becomes about 1.0, 0.77, 0.15.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

void SetTextOf(const engine::Handle<Text>& t, const std::string& value) {
    if (auto* text = t.Get()) text->SetText(value);
}

void SetColorOf(const engine::Handle<Text>& t, engine::Color c) {
    if (auto* text = t.Get()) text->color = c;
}

}  // namespace

OverRankItem::OverRankItem(engine::GameObject* row)
    : root(row),
      firstColor(Rgba8(255, 197, 38, 255)),
      secondColor(Rgba8(184, 90, 198, 255)),
      thirdColor(Rgba8(157, 212, 47, 255)) {
    eatIcon = ObjectUtil::FindChild<Image>(row, "imgEat");
    background = ObjectUtil::FindChild<Image>(row, "BG");
    auto& res = core::ResMgr::Instance();
    eggSprite = res.LoadUISprite("UI", "infoEgg");
    eatSprite = res.LoadUISprite("UI", "infoEat");
    rankText = ObjectUtil::FindChild<Text>(row, "txtRank");
    scoreText = ObjectUtil::FindChild<Text>(row, "txtScore");
    nameText = ObjectUtil::FindChild<Text>(row, "txtName");
    eatText = ObjectUtil::FindChild<Text>(row, "imgEat/txtEat");
    deathText = ObjectUtil::FindChild<Text>(row, "imgDeath/txtDeath");
}

void OverRankItem::SetData(const arena::RankEntry* entry) {
    // Fish and place are copied out of the entry before Refresh, which reads only these two fields
    // and never the entry.
    fish = entry ? entry->player.Get() : nullptr;
    rank = entry ? entry->GetRank() : 0;
    if (auto* go = root.Get()) go->SetActive(true);
    Refresh();
}

void OverRankItem::Refresh() {
    arena::BasePlayer* f = fish.Get();
    if (!f) return;
    SetTextOf(scoreText, std::to_string(f->GetScore()));
    SetTextOf(nameText, f->GetName());
    SetTextOf(eatText, std::to_string(f->EatCount()));
    SetTextOf(deathText, std::to_string(f->DeathCount()));
    SetTextOf(rankText, std::to_string(rank));
    if (auto* icon = eatIcon.Get()) {
        // The mode decides what the eat column stands for, so the icon is chosen anew at each
        // refresh; a sprite that did not load leaves the present icon.
        const bool eatsFish = arena::MatchMgr::Instance().CurrentMode().eatColumn == arena::EatColumn::Fish;
        const auto& sprite = eatsFish ? eatSprite : eggSprite;
        if (sprite) icon->sprite = sprite->path;
    }
    switch (rank) {
        case 1:
            SetColor(firstColor);
            break;
        case 2:
            SetColor(secondColor);
            break;
        case 3:
            SetColor(thirdColor);
            break;
        // Places from 4 on, and the 0 of a row without an entry, have no colour of their own.
        default:
            SetColor(engine::Color::white());
            break;
    }
}

void OverRankItem::SetColor(engine::Color color) {
    arena::BasePlayer* f = fish.Get();
    if (!f) return;
    // The own fish overrides the colour passed in. In second place it gets five black texts on
    // "namePlayer"; another fish there gets secondColor on score, name and rank, white on the two
    // counts, and "nameEnemy" behind them.
    const bool own = f->baseType == arena::BaseType::Player;
    const engine::Color main = own ? engine::Color::black() : color;
    const engine::Color side = own ? engine::Color::black() : engine::Color::white();
    SetColorOf(scoreText, main);
    SetColorOf(nameText, main);
    SetColorOf(rankText, main);
    SetColorOf(eatText, side);
    SetColorOf(deathText, side);
    core::GameUtil::SetSprite(background.Get(), own ? "namePlayer" : "nameEnemy", "UI", false);
}

void OverRankItem::Clear() {
    fish = nullptr;
    rank = 0;
    if (auto* go = root.Get()) go->SetActive(false);
}

}  // namespace game::ui
