/*
 * Fills the home screen from the gold, score and match managers and turns input into events,
 * window changes or the start of a battle. OnInit finds the template's children and loads the
 * sprites that the later hooks rely on, OnOpenBegin redraws the values, and RemoveListeners undoes
 * what both AddListeners and OnOpen hooked up. A chosen mode comes back to the start button
 * through GameModelChange; a typed name leaves as UserNameChange, and the name to show arrives as
 * PlayerNameChange.
 */
#include "game/ui/menus/main_window.hpp"

#include <array>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/camera_mgr.hpp"
#include "game/arena/score_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/game_state_mgr.hpp"
#include "game/core/game_util.hpp"
#include "game/core/object_util.hpp"
#include "game/core/object_util_ui.hpp"
#include "game/core/res_mgr.hpp"
#include "game/platform/ad_manager.hpp"
#include "game/platform/ads_mgr.hpp"
#include "game/progression/gold_mgr.hpp"
#include "game/refdata/ref_language.hpp"
#include "game/ui/framework/set_active.hpp"
#include "game/ui/framework/window_mgr.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(MainWindow);

using arena::GameMode;
using core::EventMgr;
using core::GameEvent;
using core::ObjectUtil;
using core::ObjectUtilUi;
using engine::ui::EventTriggerType;
using refdata::RefLanguage;

namespace {

constexpr const char* kShopWindow = "ShopWindow";

// Looks at the object's own flag, not at its parents'. A missing component counts as inactive.
bool IsActive(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

void RequestInterstitial() {
    if (auto* ads = platform::AdsMgr::ins()) ads->RequestNativeInterstitialAd();
}

// The game events the window follows while open, with the operation each calls.
std::array<EventMgr::Binding, 3> GameEventListeners(MainWindow* w) {
    // AddListeners and RemoveListeners both walk this list, so an entry added here is registered
    // and removed without further changes. The bindings are built anew on each call; removal
    // therefore depends on the same window and method giving a matching binding.
    return {
        EventMgr::Bind<GameEvent::PlayerNameChange>(w, &MainWindow::OnPlayerNameChange),
        EventMgr::Bind<GameEvent::GameModelChange>(w, &MainWindow::OnGameModelChange),
        EventMgr::Bind<GameEvent::NewModelUnLock>(w, &MainWindow::OnNewModelUnLock),
    };
}

}  // namespace

// The strings are the keys of the template's data, so a renamed key needs the same change in the
// template.
void MainWindow::Serialize(engine::FieldIO& io) {
    io("ageBtn", ageBtn);
    io("priBtn", priBtn);
}

void MainWindow::OnInit() {
    // The age and privacy handlers are static and need no window. RemoveListeners leaves them in
    // place, which is why they are added here and not in AddListeners, where every opening would
    // add them again.
    if (auto* b = ageBtn.Get()) b->onClick.AddListener(&MainWindow::OnAgeClick);
    if (auto* b = priBtn.Get()) b->onClick.AddListener(&MainWindow::OnPrivacyClick);
    startTrigger = ObjectUtil::FindChild<engine::ui::EventTrigger>(this, "btnStart");
    newModelBadge = ObjectUtil::FindChild<engine::ui::Image>(this, "btnGameModel/imgNew");
    startImage = ObjectUtil::FindChild<engine::ui::Image>(this, "btnStart");
    shopButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnShop");
    modelButton = ObjectUtil::FindChild<engine::ui::Button>(this, "btnGameModel");
    goldText = ObjectUtil::FindChild<engine::ui::Text>(this, "topPanel/imgGold/txtGold");
    bestText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnStart/txtBest");
    modelText = ObjectUtil::FindChild<engine::ui::Text>(this, "btnStart/txtModel");
    nameField = ObjectUtil::FindChild<engine::ui::InputField>(this, "inputName");
    namePlaceholder = ObjectUtil::FindChild<engine::ui::Text>(this, "inputName/Placeholder");
    topPanel = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "topPanel");
    modelPanel = ObjectUtil::FindChild<engine::ui::RectTransform>(this, "GameModelPanel");
    auto& res = core::ResMgr::Instance();
    // Filled under the mode's value, the index ShowGameModel reads with. The shared pointers keep
    // the sprites alive for as long as the window holds them.
    for (const arena::ModeEntry& entry : arena::kModeTable)
        startSprites_[static_cast<size_t>(entry.mode)] = res.LoadUISprite("UI", entry.startSprite);
    classicSprite = startSprites_[static_cast<size_t>(GameMode::Classic)];
    soloSprite = startSprites_[static_cast<size_t>(GameMode::SoloMode)];
    battleSprite = startSprites_[static_cast<size_t>(GameMode::BattleRoyale)];
    // The template's placeholder is a prompt in the text table's key language.
    if (auto* p = namePlaceholder.Get()) {
        // Keeps the prompt before any player name replaces it in the placeholder; PlaceholderText
        // goes back to it when the name is empty.
        namePrompt_ = RefLanguage::Get(p->text());
        p->SetText(namePrompt_);
    }
    AdaptNotch();
}

void MainWindow::AddListeners() {
    if (auto* field = nameField.Get()) field->onEndEdit.AddListener(this, &MainWindow::OnNameEndEdit);
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::AddListener(id, callback);
}

void MainWindow::OnOpenBegin() {
    Refresh();
}

// The shop, mode and start inputs are hooked here rather than in AddListeners, but RemoveListeners
// takes them off as well.
void MainWindow::OnOpen() {
    BaseWindow::OnOpen();
    if (auto* b = shopButton.Get()) b->onClick.AddListener(this, &MainWindow::OnShopClick);
    if (auto* b = modelButton.Get()) b->onClick.AddListener(this, &MainWindow::OnGameModelClick);
    ObjectUtilUi::AddTriggerListener(startTrigger.Get(), EventTriggerType::PointerDown, this,
                                     &MainWindow::OnStartDown);
}

// Has to mirror AddListeners and OnOpen together: a listener added in either one without a
// counterpart here would stay registered after the window closes.
void MainWindow::RemoveListeners() {
    if (auto* field = nameField.Get()) field->onEndEdit.RemoveListener(this, &MainWindow::OnNameEndEdit);
    if (auto* b = shopButton.Get()) b->onClick.RemoveListener(this, &MainWindow::OnShopClick);
    ObjectUtilUi::RemoveTriggerListener(startTrigger.Get(), EventTriggerType::PointerDown, this,
                                        &MainWindow::OnStartDown);
    if (auto* b = modelButton.Get()) b->onClick.RemoveListener(this, &MainWindow::OnGameModelClick);
    for (const auto& [id, callback] : GameEventListeners(this)) EventMgr::RemoveListener(id, callback);
}

void MainWindow::Refresh() {
    SetBestText();
    if (auto* gold = goldText.Get())
        gold->SetText(core::GameUtil::FormatBigNumber(progression::GoldMgr::Instance().GetGold()));
    auto& match = arena::MatchMgr::Instance();
    ShowGameModel(match.GetGameMode());
    SetActive(newModelBadge.Get(), match.IsNewModel());
}

// An unknown mode keeps the button's current image and clears the mode text, without asking ModeOf
// or indexing the sprites. In either case the start button returns and the mode panel closes, so a
// choice made in the panel ends here.
void MainWindow::ShowGameModel(GameMode mode) {
    const bool known = arena::IsMode(mode);
    const engine::Sprite* sprite = known ? startSprites_[static_cast<size_t>(mode)].get() : nullptr;
    const char* key = known ? arena::ModeOf(mode).name : "";
    if (auto* image = startImage.Get(); image && sprite) image->sprite = sprite->path;
    SetBestText();
    if (auto* text = modelText.Get()) text->SetText(*key ? RefLanguage::Get(key) : std::string());
    SetActive(startTrigger.Get(), true);
    SetActive(modelPanel.Get(), false);
}

// A best score of 120 gives the translated label followed by a colon and 120.
void MainWindow::SetBestText() {
    if (auto* text = bestText.Get())
        text->SetText(RefLanguage::Get("B E S T") + " : " +
                      std::to_string(arena::ScoreMgr::Instance().GetBestScore()));
}

// The shift is relative to the panel's present position: a second call would lower it by another
// 88 units, so OnInit is the place for it and not an operation that runs on each opening.
void MainWindow::AdaptNotch() {
    if (!arena::CameraMgr::Instance()->IsTallScreen()) return;
    if (auto* panel = topPanel.Get())
        panel->SetAnchoredPosition(panel->anchoredPosition() - engine::Vector2{0, kNotchOffset});
}

void MainWindow::OnShopClick() {
    // Until the shop can be built the home screen stays: closing it would leave no way back.
    if (!WindowMgr::Instance().GetWindow(kShopWindow)) return;
    RequestInterstitial();
    EventMgr::Dispatch<GameEvent::OpenShop>();
    // The shop is opened before the home screen is closed, so closing comes only after its
    // successor has been asked for.
    WindowMgr::Instance().Open(kShopWindow);
    WindowMgr::Instance().Close<MainWindow>();
}

void MainWindow::OnGameModelClick() {
    // A visible badge means the new mode has not been looked at yet. Hiding it makes ModelClick go
    // out once for each time the badge appears, however often the button is tapped.
    if (IsActive(newModelBadge.Get())) {
        EventMgr::Dispatch<GameEvent::ModelClick>();
        SetActive(newModelBadge.Get(), false);
    }
    platform::AdManager::Instance()->ShowInterstitial(kModelPlacement);
    auto* panel = modelPanel.Get();
    if (!panel) return;
    // The panel's own flag decides the direction, and the start button takes the opposite state,
    // so one makes room for the other. Without a panel the return above leaves the start button as
    // it was.
    const bool show = !panel->gameObject()->activeSelf();
    panel->gameObject()->SetActive(show);
    SetActive(startTrigger.Get(), !show);
}

// Bound to PointerDown, so the battle state begins with the press and does not wait for the
// release.
void MainWindow::OnStartDown(const engine::ui::PointerEventData&) {
    RequestInterstitial();
    core::GameStateMgr::Instance().ChangeState(core::GameState::Battle);
}

// Only passes the typed text on. The placeholder changes when PlayerNameChange arrives, not here.
void MainWindow::OnNameEndEdit(const std::string& text) {
    EventMgr::Dispatch<GameEvent::UserNameChange>(text);
}

void MainWindow::OnPlayerNameChange(const core::events::PlayerNameChange& args) {
    if (auto* p = namePlaceholder.Get()) p->SetText(PlaceholderText(args.name));
}

std::string MainWindow::PlaceholderText(const std::string& name) const {
    if (name.empty()) return namePrompt_;
    auto* field = nameField.Get();
    // Without a field, or with a limit of zero or less, the name is shown uncut.
    if (!field || field->characterLimit <= 0) return name;
    // Characters, not bytes: a stored name may be Chinese.
    std::string out;
    int count = 0;
    for (char c : name) {
        // In UTF-8 a continuation byte has 10 as its top two bits, so every other byte starts a
        // character. With a limit of 2, a name of three 3-byte characters stops at its seventh
        // byte, where the count becomes 3, and keeps the first six. The break can only fall on a
        // starting byte, so no character is split.
        const bool lead = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (lead && ++count > field->characterLimit) break;
        out += c;
    }
    return out;
}

void MainWindow::OnGameModelChange(const core::events::GameModelChange& args) {
    ShowGameModel(args.mode);
}

// Shows the badge at once while the window is open; on the next opening Refresh sets it from
// IsNewModel.
void MainWindow::OnNewModelUnLock(const core::events::NewModelUnLock&) {
    SetActive(newModelBadge.Get(), true);
}

void MainWindow::OnAgeClick() {
    // Without an ads manager the tap does nothing.
    if (auto* ads = platform::AdsMgr::ins()) ads->ShowPrivacyDialog(kAgeDialog);
}

void MainWindow::OnPrivacyClick() {
    if (auto* ads = platform::AdsMgr::ins()) ads->ShowPrivacyDialog(kPrivacyDialog);
}

}  // namespace game::ui
