#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::ui::Image;

class ImageCopyTest : public EngineTest {};

// The image kind is a field of its own, apart from the key that names the component kind, so a
// copied image (a cloned list cell, a pooled widget) comes back as an image with its fill.
TEST_F(ImageCopyTest, ACopiedFilledImageKeepsItsKindAndFill) {
    engine::GameObject* go = E().CreateGameObject("fill");
    auto* img = go->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    img->SetFillAmount(0.25f);
    engine::GameObject* copy = E().Instantiate(go);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Image>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, Image::Type::Filled);
    EXPECT_EQ(c->fillMethod, Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(c->fillAmount(), 0.25f);
}

}  // namespace
