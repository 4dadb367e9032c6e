/*
 * Checks the order of component hooks, the life of handles, the copying of templates and live
 * objects, reparenting, and the list of components kept by type. Recorder writes "label:hook"
 * lines through a global pointer into the fixture's vector, and the tests compare that vector with
 * exact sequences, clearing it between steps. Other small components cover fields that depend on
 * each other, destruction from inside a hook, and lookup through base classes. Many checks depend
 * on whether a change takes effect at once or only when a frame is run.
 */
#include <string>
#include <vector>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/scene/layers.hpp"
#include "engine/ui/image.hpp"
#include "support/test_engine.hpp"

namespace {

// Null unless a LifecycleTest is alive. Recorder is also used by a test without that fixture, and
// its hooks then record nothing.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public engine::Component {
public:
    // On an active object, create and activate run inside AddComponent, before the caller can set
    // a label, so they are recorded under this default.
    std::string label = "r";
    // In a template this is written as a path below the object, such as "Cells/Two", and resolved
    // to the object found there.
    engine::Handle<engine::GameObject> buddy;
    // The fields listed here are the ones filled from a template and carried over to a copy.
    void Serialize(engine::FieldIO& io) override {
        io("label", label);
        io("buddy", buddy);
    }
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(label + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};
// Registration lets a template name the class in its "type" field.
FISH_REGISTER_COMPONENT(Recorder);

// Owns the record of hook calls for one test and points the global at it.
class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { g_calls = &calls; }
    // The vector is destroyed before the base class is, so the pointer is cleared first: a hook
    // that runs during the base's teardown must not write to a dead vector.
    ~LifecycleTest() override { g_calls = nullptr; }
    // The label is set after AddComponent returns, so only hooks that run later carry it.
    Recorder* Add(engine::GameObject* go, const char* label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFramesAndDescendants) {
    auto* parent = E().CreateGameObject("parent");
    auto* child = E().CreateGameObject("child", parent->transform());
    // Made inactive before it gets a component, so that the component's create is held back until
    // the first activation.
    child->SetActive(false);
    auto* pr = parent->AddComponent<Recorder>();  // label "r" at create time
    pr->label = "p";
    auto* cr = child->AddComponent<Recorder>();
    cr->label = "c";
    // The inactive child's component is not created yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:create", "r:activate"}));
    calls.clear();

    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:first", "p:frame", "p:late"}));
    calls.clear();

    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:create", "c:activate"}));
    calls.clear();
    Frames(1);
    // The first-frame hook of the new component runs ahead of every frame call, and all frame
    // calls run before any late call. The parent had its first frame earlier and does not get
    // another.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:first", "p:frame", "c:frame", "p:late", "c:late"}));
    calls.clear();

    // Only the parent is switched, yet the hooks reach the child too, parent first. The child's
    // own flag stays on, so it comes back with the parent, and create is not repeated.
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:deactivate", "c:deactivate"}));
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p:activate", "c:activate"}));
}

TEST_F(LifecycleTest, HandlesReadNullOnceTheObjectIsRemoved) {
    auto* go = E().CreateGameObject("doomed");
    auto* child = E().CreateGameObject("kid", go->transform());
    auto* r = Add(child, "k");
    // One handle each for the destroyed root, a component below it and a transform below it: all
    // three must go null, not just the root's.
    engine::Handle<engine::GameObject> hg(go);
    engine::Handle<Recorder> hr(r);
    engine::Handle<engine::Transform> ht(child->transform());
    E().Destroy(go);
    // Still in the hierarchy until the end of the frame.
    EXPECT_TRUE(hg);
    EXPECT_EQ(E().FindRoot("doomed"), go);
    Frames(1);
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(ht);
    EXPECT_EQ(E().FindRoot("doomed"), nullptr);
    // The destroy hook of a descendant runs as well, although only the root was passed to Destroy.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "k:destroy"), calls.end());
}

TEST_F(LifecycleTest, TemplateCopyRunsHooksAndPointsReferencesIntoTheCopy) {
    engine::Prefab p;
    p.tree = nlohmann::json::parse(R"({
        "name": "Fish", "tag": "Player", "layer": "Env", "position": [1, 2, 0],
        "components": [{"type": "Recorder", "label": "root", "buddy": "Lead"}],
        "children": [{"name": "Lead", "active": false, "components": [{"type": "Recorder", "label": "lead"}]}]
    })");
    auto* go = E().Instantiate(p);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag(), "Player");
    EXPECT_EQ(go->layer(), engine::Layers::Env);
    // Lead is inactive, so its Recorder adds no line here.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:create", "root:activate"}));
    auto* rec = go->GetComponent<Recorder>();
    EXPECT_EQ(rec->buddy.Get(), go->Find("Lead"));

    // This copies a live object rather than a template. A reference that points inside the source
    // must be moved to the matching object in the copy, not left on the source's child.
    auto* copy = E().Instantiate(go);
    auto* copyRec = copy->GetComponent<Recorder>();
    EXPECT_EQ(copyRec->label, "root");
    EXPECT_EQ(copyRec->buddy.Get(), copy->Find("Lead"));
    EXPECT_NE(copyRec->buddy.Get(), go->Find("Lead"));
    EXPECT_FALSE(copy->Find("Lead")->activeSelf());
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 1);
}

// Reads one field or another depending on a field read before: the fields a template's plan
// remembers for it change from copy to copy.
class Chooser : public engine::Component {
public:
    bool wide = false;
    float size = 0;
    std::string note;
    // The flag has to be read first, because it picks the key for the size. With wide true,
    // wideSize 4 and size 9, the result is 4 and the 9 is ignored.
    void Serialize(engine::FieldIO& io) override {
        io("wide", wide);
        if (wide) {
            io("wideSize", size);
        } else {
            io("size", size);
        }
        io("note", note);
    }
};
FISH_REGISTER_COMPONENT(Chooser);

// Flattens an object and its descendants into text, so two trees can be compared with one string
// and a failure shows where they differ. The buddy is written by name, not address, because equal
// copies point at different objects.
std::string Describe(engine::GameObject* go) {
    std::string out = go->name() + (go->activeSelf() ? "+" : "-") + go->tag() + "/" +
                      std::to_string(go->layer()) + "@" + std::to_string(go->transform()->localPosition().x) +
                      "," + std::to_string(go->transform()->localScale().y) + "[";
    for (auto& c : go->components()) {
        out += c->TypeName() + (c->enabled() ? "" : "(off)");
        if (auto* r = dynamic_cast<Recorder*>(c.get()))
            out += ":" + r->label + ">" + (r->buddy ? r->buddy->name() : std::string("none"));
        if (auto* ch = dynamic_cast<Chooser*>(c.get()))
            out += ":" + std::to_string(ch->wide) + "," + std::to_string(ch->size) + "," + ch->note;
        out += ";";
    }
    for (auto& ch : go->children()) out += Describe(ch.get());
    return out + "]";
}

// Every copy of a template after the first is built from what the first read; each must equal a
// copy of the same template read afresh, and own its objects and values.
TEST_F(LifecycleTest, CopiesOfATemplateEqualAFreshReadAndStandAlone) {
    // The template mixes in awkward input: a "size" key that the wide Chooser must skip, a null
    // note, a disabled component, an inactive child, and a bare 7 among the children.
    const char* text = R"({
        "name": "Row", "layer": "UI", "position": [3, 0, 0], "scale": [1, 2, 1],
        "components": [{"type": "Recorder", "label": "row", "buddy": "Cells/Two"},
                       {"type": "Chooser", "wide": true, "wideSize": 4, "size": 9, "note": "w", "enabled": false}],
        "children": [{"name": "Cells", "tag": "Grid", "children": [
                         {"name": "One", "components": [{"type": "Chooser", "size": 2, "note": null}]},
                         {"name": "Two", "active": false, "components": [{"type": "Recorder", "label": "two"}]}]},
                     7]
    })";
    engine::Prefab kept;
    kept.tree = nlohmann::json::parse(text);
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(E().Instantiate(kept));
    // A separate Prefab parsed from the same text, so nothing remembered for the first one can
    // shape the reference.
    engine::Prefab fresh;
    fresh.tree = nlohmann::json::parse(text);
    engine::GameObject* reference = E().Instantiate(fresh);
    const std::string expected = Describe(reference);
    // These two checks guard the reference itself; without them, copies and reference could agree
    // on the same wrong values. The null note reads as empty text.
    EXPECT_NE(expected.find("Chooser(off):1,4.000000,w;"), std::string::npos) << expected;
    EXPECT_NE(expected.find("Chooser:0,2.000000,;"), std::string::npos) << expected;
    for (auto* c : copies) EXPECT_EQ(Describe(c), expected);

    // Changes one copy at the root and one level down, then checks that a sibling copy still
    // matches.
    copies[0]->GetComponent<Recorder>()->label = "changed";
    copies[0]->Find("Cells/One")->GetComponent<Chooser>()->size = 99;
    EXPECT_EQ(Describe(copies[1]), expected);
    for (auto* c : copies) EXPECT_EQ(c->GetComponent<Recorder>()->buddy.Get(), c->Find("Cells/Two"));
    EXPECT_EQ(kept.tree, nlohmann::json::parse(text));  // the template itself is never written
}

TEST_F(LifecycleTest, CopyingAFilledImageKeepsItsKindAndBadFieldValuesLeaveDefaults) {
    engine::Prefab p;
    p.tree = nlohmann::json::parse(R"({
        "name": "Bar",
        "components": [{"type": "Image", "imageType": 3, "fillAmount": 0.25, "color": [1, "red", 0, 1]}],
        "children": [{"name": "Odd", "position": ["x", 2, 0], "components": [{"type": 7}, 5]}]
    })");
    // The bad entries cost only themselves: a text in a position, a numeric type and a bare 5 as a
    // component do not stop the object or its child from being made.
    auto* go = E().Instantiate(p);
    ASSERT_NE(go, nullptr);
    auto* img = go->GetComponent<engine::ui::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->type, engine::ui::Image::Type::Filled);
    EXPECT_FLOAT_EQ(img->color.g, 1.f);  // the malformed colour leaves the default white
    EXPECT_FLOAT_EQ(go->Find("Odd")->transform()->localPosition().x, 0.f);

    // The kind and the fill amount must also survive the copy of a live object, not only the read
    // from a template.
    auto* copy = E().Instantiate(go);
    ASSERT_NE(copy, nullptr);
    auto* copyImg = copy->GetComponent<engine::ui::Image>();
    ASSERT_NE(copyImg, nullptr);
    EXPECT_EQ(copyImg->type, engine::ui::Image::Type::Filled);
    EXPECT_FLOAT_EQ(copyImg->fillAmount(), 0.25f);
}

// A name, tag or flag of the wrong kind is not something a copy can be made from: the template
// gives a log line and no object, and the game goes on.
TEST_F(LifecycleTest, ATemplateWithAValueOfTheWrongKindMakesNothingAndSaysSo) {
    for (const char* text :
         {R"({"name": 5})", R"({"name": "Ok", "children": [{"name": "Kid", "active": "yes"}]})",
          R"({"name": "Ok", "tag": ["t"]})"}) {
        engine::Prefab p;
        p.path = "Prefab/Broken";
        p.tree = nlohmann::json::parse(text);
        // In the second text the fault sits in a child, when the root may already exist, so the
        // count of roots shows whether anything was left behind.
        const size_t roots = E().roots().size();
        // The second round checks that a template which has failed once fails the same way again.
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(E().Instantiate(p), nullptr) << text;
            EXPECT_EQ(E().roots().size(), roots) << text << ": nothing half made is left";
        }
        EXPECT_TRUE(Logged("template Prefab/Broken holds a value of the wrong kind")) << text;
    }
}

// Destroys its own object from inside its create hook, while the engine is still activating that
// object.
class SelfDestroyer : public engine::Component {
public:
    void OnCreate() override { engine::Engine::Current()->DestroyImmediate(gameObject()); }
};

TEST_F(LifecycleTest, ImmediateDestroyFromOwnCreateStopsFurtherHooks) {
    auto* go = E().CreateGameObject("x");
    // Both components are added while the object is inactive, so their create hooks wait and then
    // run in one pass on SetActive. The destroyer was added first and removes the object before
    // the Recorder's turn.
    go->SetActive(false);
    go->AddComponent<SelfDestroyer>();
    auto* r = Add(go, "after");
    engine::Handle<engine::GameObject> h(go);
    go->SetActive(true);
    EXPECT_FALSE(h);
    // Not even a destroy hook is recorded, since the Recorder was never created. The message reads
    // the first entry only when the check fails, so the empty vector is not touched.
    EXPECT_TRUE(calls.empty()) << calls.front();
    (void)r;
    // The engine must still be able to step a frame after the object vanished in the middle of its
    // activation.
    Frames(1);
}

TEST_F(LifecycleTest, ReparentKeepsWorldOrLocalPlacement) {
    auto* a = E().CreateGameObject("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    auto* b = E().CreateGameObject("b");
    b->transform()->SetPosition({12, 4, 0});
    // With true the world position is kept and the local one is worked out from the parent at (10,
    // 0) with scale 2: (12 - 10) / 2 = 1 and 4 / 2 = 2.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 12);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 2);
    auto* c = E().CreateGameObject("c");
    c->transform()->SetLocalPosition({1, 1, 0});
    // With false the local position is kept and the world one follows from the parent: 10 + 2 * 1
    // = 12.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 12);
    EXPECT_EQ(a->Find("c"), c);
    // A new child goes to the end, after b at index 0.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
}

}  // namespace

namespace {

class Plain : public engine::Component {};
class Marked : public engine::Component {};
// Lets the tests check that a list asked for by a base class also holds components of derived
// classes.
class MarkedMore : public Marked {};
// Overrides the frame call of a class that leaves it to the base.
class Ticking : public Plain {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};
FISH_REGISTER_COMPONENT(Plain);
FISH_REGISTER_COMPONENT(Marked);
FISH_REGISTER_COMPONENT(MarkedMore);

// What a full scan finds: the list kept by type must always equal it.
std::vector<Marked*> ScanMarked(const engine::Engine& e) {
    // Keeps the order of AllComponents, so comparing against it checks the order of the kept list
    // as well as its members.
    std::vector<Marked*> out;
    for (engine::Component* c : e.AllComponents()) {
        if (auto* m = dynamic_cast<Marked*>(c)) out.push_back(m);
    }
    return out;
}

}  // namespace

TEST_F(LifecycleTest, ComponentsOfTypeFollowsComponentsAsTheyComeAndGo) {
    auto* a = E().CreateGameObject("a");
    auto* early = a->AddComponent<Marked>();
    a->AddComponent<Plain>();
    // The list starts from what is there, then follows every change.
    EXPECT_EQ(E().ComponentsOfType<Marked>(), (std::vector<Marked*>{early}));
    auto* b = E().CreateGameObject("b", a->transform());
    b->AddComponent<MarkedMore>();
    auto* c = E().CreateGameObject("c");
    auto* gone = c->AddComponent<Marked>();
    auto* removed = a->AddComponent<MarkedMore>();
    EXPECT_EQ(E().ComponentsOfType<Marked>(), ScanMarked(E()));
    // The four are early, the one on b, gone and removed. Two of them are MarkedMore, found
    // through their base.
    EXPECT_EQ(E().ComponentsOfType<Marked>().size(), 4u);

    a->RemoveComponent(removed);
    E().Destroy(c);
    EXPECT_EQ(E().ComponentsOfType<Marked>(), ScanMarked(E()));  // a marked destroy changes nothing yet
    Frames(1);
    EXPECT_EQ(E().ComponentsOfType<Marked>(), ScanMarked(E()));
    // The pointer is only compared here. Its component was destroyed with c at the end of the
    // frame and must not be read.
    for (Marked* m : E().ComponentsOfType<Marked>()) EXPECT_NE(m, gone);
    // Takes effect at once, with no frame run. As removed and gone have already left, only early
    // remains.
    E().DestroyImmediate(b);
    EXPECT_EQ(E().ComponentsOfType<Marked>(), (std::vector<Marked*>{early}));
    // A copy registers its components like any new ones, after the others.
    auto* copy = E().Instantiate(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(E().ComponentsOfType<Marked>(), ScanMarked(E()));
    EXPECT_EQ(E().ComponentsOfType<Marked>().back()->gameObject(), copy);
}

// The base of Ticking has no frame call of its own, so whether a component gets frame calls must
// follow from its actual class, not from the class it derives from.
TEST_F(LifecycleTest, FrameCallsReachOverridesBelowAClassWithout) {
    auto* go = E().CreateGameObject("ticker");
    go->AddComponent<Plain>();
    auto* t = go->AddComponent<Ticking>();
    Frames(3);
    EXPECT_EQ(t->frames, 3);
}

// An object and its components keep the engine that made them while another engine runs; a
// component added then joins its object's engine.
TEST(EngineOfObjects, ObjectsKeepTheEngineThatMadeThem) {
    engine::Engine first;
    engine::GameObject* made = first.CreateGameObject("made");
    engine::Prefab tpl{"t", {{"name", "copy"}, {"components", {{{"type", "Recorder"}}}}}};
    engine::GameObject* copy = first.Instantiate(tpl);
    // Made while the first engine is still alive, so both exist when the next component is added.
    engine::Engine second;
    auto* late = made->AddComponent<Recorder>();
    EXPECT_EQ(made->engine(), &first);
    EXPECT_EQ(&late->engine(), &first);
    EXPECT_EQ(&copy->GetComponent<Recorder>()->engine(), &first);
    // The two are the one read from the template and the one added after the second engine was
    // made. The second engine's list stays empty.
    EXPECT_EQ(first.ComponentsOfType<Recorder>().size(), 2u);
    EXPECT_TRUE(second.ComponentsOfType<Recorder>().empty());
}
