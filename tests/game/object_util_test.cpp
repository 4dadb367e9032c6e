/*
 * Checks the lookup and transform helpers on a small tree, Window/OperatePanel/imgGold/txtGold,
 * that is built afresh for each test. Lookups take a slash-separated path relative to the given
 * object and report failure in two ways: a missing path gives null and an error line, a missing
 * component gives null silently. The log is therefore part of the result, and the constructor
 * empties it last.
 */
#include "game/core/object_util.hpp"

#include "support/test_engine.hpp"

using game::core::ObjectUtil;

namespace {

class Marker : public engine::Component {};
// Not attached by the constructor, so it stands for the component that is absent.
class Other : public engine::Component {};

class ObjectUtilTest : public EngineTest {
protected:
    ObjectUtilTest() {
        root = E().CreateGameObject("Window");
        auto* panel = E().CreateGameObject("OperatePanel", root->transform());
        auto* img = E().CreateGameObject("imgGold", panel->transform());
        txt = E().CreateGameObject("txtGold", img->transform());
        txt->AddComponent<Marker>();
        img->SetActive(false);  // inactive children are found too
        E().log.ClearCaptured();
    }
    engine::GameObject* root;
    engine::GameObject* txt;
};

TEST_F(ObjectUtilTest, FindChildGivesTheComponentOrNullAndLogsOnlyMissingPaths) {
    EXPECT_EQ(ObjectUtil::FindChild<Marker>(root, "OperatePanel/imgGold/txtGold"),
              txt->GetComponent<Marker>());
    EXPECT_EQ(ObjectUtil::FindChild<engine::GameObject>(root, "OperatePanel/imgGold/txtGold"), txt);
    EXPECT_EQ(ObjectUtil::FindChild<engine::Transform>(root->transform(), "OperatePanel"),
              root->transform()->GetChild(0));
    // Present but without the kind asked for: null, and nothing logged.
    EXPECT_EQ(ObjectUtil::FindChild<Other>(root, "OperatePanel/imgGold/txtGold"), nullptr);
    EXPECT_TRUE(E().log.Captured().empty());

    // The logged text is the whole requested path, though only its last step is missing.
    EXPECT_EQ(ObjectUtil::FindChild<Marker>(root, "OperatePanel/imgGold/txtGem"), nullptr);
    ASSERT_EQ(E().log.Captured().size(), 1u);
    EXPECT_EQ(E().log.Captured()[0].text, "OperatePanel/imgGold/txtGem is null!");
    EXPECT_EQ(E().log.Captured()[0].level, engine::LogLevel::Error);

    // The cast gives the null a type, which overload choice needs. A null parent is reported like
    // a missing path.
    EXPECT_EQ(ObjectUtil::FindChild<Marker>(static_cast<engine::GameObject*>(nullptr), "a"), nullptr);
    EXPECT_TRUE(Logged("a is null!"));
}

TEST_F(ObjectUtilTest, GetOrAddComponentAddsOnlyWhenMissing) {
    Marker* existing = txt->GetComponent<Marker>();
    EXPECT_EQ(ObjectUtil::GetOrAddComponent<Marker>(txt), existing);
    EXPECT_EQ(txt->GetComponents<Marker>().size(), 1u);
    // Passing a component works on the object that owns it, so the new one lands on txt beside the
    // Marker.
    Other* added = ObjectUtil::GetOrAddComponent<Other>(existing);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->gameObject(), txt);
    EXPECT_EQ(ObjectUtil::GetOrAddComponent<Other>(txt), added);
    EXPECT_EQ(ObjectUtil::GetOrAddComponent<Other>(static_cast<engine::Component*>(nullptr)), nullptr);
}

TEST_F(ObjectUtilTest, ScaleXAndRotationZKeepTheOtherAxes) {
    auto* t = root->transform();
    // Each axis gets a different value, so an axis that was overwritten or swapped shows up: {2,
    // 3, 4} becomes (-1, 3, 4).
    t->SetLocalScale({2, 3, 4});
    t->SetLocalEulerAngles({10, 20, 30});
    ObjectUtil::SetScaleX(t, -1);
    ObjectUtil::SetRotationZ(root, 90);
    EXPECT_EQ(t->localScale(), engine::Vector3(-1, 3, 4));
    EXPECT_EQ(t->localEulerAngles(), engine::Vector3(10, 20, 90));
}

}  // namespace
