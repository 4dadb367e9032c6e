#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/layers.hpp"
#include "support/test_engine.hpp"

namespace {

using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::Layers;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

struct Contact {
    std::string self, other;
    uint64_t step;
    bool operator==(const Contact&) const = default;
};

std::vector<Contact>* g_contacts = nullptr;

// Records every contact its object gets and runs an optional reaction.
class ContactProbe : public engine::Component {
public:
    std::function<void(Collider2D*)> react;
    void OnContact(Collider2D* other) override {
        auto* w = engine::Engine::Current()->Get<engine::PhysicsWorld>();
        if (g_contacts) g_contacts->push_back({name(), other->name(), w->stepCount()});
        if (react) react(other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { g_contacts = &contacts; }
    ~PhysicsTest() override { g_contacts = nullptr; }

    engine::PhysicsWorld& World() { return *E().Get<engine::PhysicsWorld>(); }
    void Step() { World().Step(); }

    GameObject* Circle(const std::string& name, Vector2 at, float radius, bool body,
                       GameObject* parent = nullptr, int layer = Layers::Default) {
        auto* go = E().CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->SetLayer(layer);
        go->transform()->SetLocalPosition(at);
        if (body) go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        go->AddComponent<ContactProbe>();
        return go;
    }
    static CircleCollider2D* Col(GameObject* g) { return g->GetComponent<CircleCollider2D>(); }
    static ContactProbe* Probe(GameObject* g) { return g->GetComponent<ContactProbe>(); }

    int Count(const std::string& self, const std::string& other) const {
        int n = 0;
        for (auto& c : contacts) n += c.self == self && c.other == other;
        return n;
    }
    std::vector<std::string> Names(const std::vector<Collider2D*>& cs) const {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        return out;
    }

    // The pairs a test of every pair finds among the active ones of `all`, by name (lower
    // first); pairs within a hair of touching go to `unsure`.
    using Pairs = std::set<std::pair<std::string, std::string>>;
    static void EveryPair(const std::vector<GameObject*>& all, Pairs& want, Pairs& unsure) {
        want.clear();
        unsure.clear();
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                if (!all[i]->activeInHierarchy() || !all[j]->activeInHierarchy()) continue;
                auto *a = Col(all[i]), *b = Col(all[j]);
                if (!a || !b || !a->enabled() || !b->enabled()) continue;
                auto *ba = a->attachedRigidbody(), *bb = b->attachedRigidbody();
                if ((!ba && !bb) || ba == bb) continue;
                int la = all[i]->layer(), lb = all[j]->layer();
                if (!(a->contactMask() & Layers::Mask(lb)) || !(b->contactMask() & Layers::Mask(la)))
                    continue;
                float ra = a->WorldRadius(), rb = b->WorldRadius();
                if (ra <= 0 || rb <= 0) continue;
                Vector2 d = a->WorldCentre() - b->WorldCentre();
                float dist = d.Magnitude();
                auto key = std::pair{all[i]->name(), all[j]->name()};
                if (std::fabs(dist - (ra + rb)) < 1e-3f)
                    unsure.insert(key);
                else if (dist < ra + rb)
                    want.insert(key);
            }
        }
    }
    // The pairs of the contacts recorded, leaving out the unsure ones.
    Pairs Got(const Pairs& unsure) const {
        Pairs got;
        for (auto& c : contacts) {
            auto ia = std::stoi(c.self.substr(1)), ib = std::stoi(c.other.substr(1));
            auto key = std::pair{c.self, c.other};
            if (ia < ib && !unsure.count(key)) got.insert(key);
        }
        return got;
    }

    std::vector<Contact> contacts;
};

TEST_F(PhysicsTest, OverlappingPairReportsOncePerSideInEveryFixedStepAndStopsWhenApart) {
    auto* head = Circle("head", {0, 0}, 0.5f, true);
    auto* egg = Circle("egg", {0.8f, 0}, 0.5f, false);

    uint64_t before = World().stepCount();
    Frames(30);  // half a second of frames: 25 fixed steps
    uint64_t steps = World().stepCount() - before;
    EXPECT_EQ(steps, 25u);
    EXPECT_EQ(Count("head", "egg"), static_cast<int>(steps));
    EXPECT_EQ(Count("egg", "head"), static_cast<int>(steps));
    for (uint64_t s = before + 1; s <= before + steps; ++s) {
        std::vector<Contact> inStep;
        for (auto& c : contacts) {
            if (c.step == s) inStep.push_back(c);
        }
        EXPECT_EQ(inStep, (std::vector<Contact>{{"head", "egg", s}, {"egg", "head", s}})) << "step " << s;
    }

    contacts.clear();
    egg->transform()->SetPosition({1.0f, 0});  // touching edges do not overlap
    Frames(10);
    EXPECT_TRUE(contacts.empty());

    egg->transform()->SetPosition({0.99f, 0});
    Step();
    EXPECT_EQ(Count("egg", "head"), 1);
    head->SetActive(false);
    Step();
    EXPECT_EQ(Count("egg", "head"), 1);
}

TEST_F(PhysicsTest, BodyRulesDecideWhichPairsReport) {
    // Shapes of the arena: a fish root with its body on the head, followers under the root.
    struct Case {
        const char* what;
        std::function<std::pair<GameObject*, GameObject*>()> build;
        bool reports;
    };
    std::vector<Case> cases = {
        {"two plain colliders",
         [this] {
             return std::pair{Circle("a", {0, 0}, 1, false), Circle("b", {0, 0}, 1, false)};
         },
         false},
        {"one body",
         [this] {
             return std::pair{Circle("a", {0, 0}, 1, true), Circle("b", {0, 0}, 1, false)};
         },
         true},
        {"two bodies",
         [this] {
             return std::pair{Circle("a", {0, 0}, 1, true), Circle("b", {0, 0}, 1, true)};
         },
         true},
        {"child of the body's object",
         [this] {
             auto* a = Circle("a", {0, 0}, 1, true);
             return std::pair{a, Circle("b", {0, 0}, 1, false, a)};
         },
         false},
        {"both under one body",
         [this] {
             auto* root = E().CreateGameObject("root");
             root->AddComponent<Rigidbody2D>();
             return std::pair{Circle("a", {0, 0}, 1, false, root), Circle("b", {0, 0}, 1, false, root)};
         },
         false},
        {"follower and its own head",
         [this] {
             auto* root = E().CreateGameObject("fish");
             return std::pair{Circle("a", {0, 0}, 1, true, root), Circle("b", {0.5f, 0}, 1, false, root)};
         },
         true},
        {"nearest body wins",
         [this] {
             auto* root = E().CreateGameObject("root");
             root->AddComponent<Rigidbody2D>();
             return std::pair{Circle("a", {0, 0}, 1, true, root), Circle("b", {0, 0}, 1, false, root)};
         },
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [a, b] = c.build();
        contacts.clear();
        Step();
        EXPECT_EQ(Count("a", "b"), c.reports ? 1 : 0);
        EXPECT_EQ(Count("b", "a"), c.reports ? 1 : 0);
        E().DestroyImmediate(a->root());
        if (b->IsAlive()) E().DestroyImmediate(b->root());
    }
}

TEST_F(PhysicsTest, ContactMasksMustAllowEachOthersLayers) {
    struct Case {
        int aLayer, aMask, bLayer, bMask;
        bool reports;
    };
    const int all = Collider2D::kAllLayers;
    std::vector<Case> cases = {
        {Layers::Env, all, Layers::Ignore, all, true},
        {Layers::Env, Layers::Mask(Layers::Ignore), Layers::Ignore, all, true},
        {Layers::Env, Layers::Mask(Layers::Ignore), Layers::Env, all, false},  // a hazard and a head
        {Layers::Env, all, Layers::Ignore, Layers::Mask(Layers::Default), false},
        {Layers::Env, 0, Layers::Env, all, false},
        {40, all, Layers::Env, all, false},  // a layer no mask can name
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        auto* a = Circle("a", {0, 0}, 1, true, nullptr, c.aLayer);
        auto* b = Circle("b", {0, 0}, 1, false, nullptr, c.bLayer);
        Col(a)->SetContactMask(c.aMask);
        Col(b)->SetContactMask(c.bMask);
        contacts.clear();
        Step();
        EXPECT_EQ(contacts.size(), c.reports ? 2u : 0u);
        E().DestroyImmediate(a);
        E().DestroyImmediate(b);
    }
}

TEST_F(PhysicsTest, PairsRunInCreationOrderWithTheEarlierColliderFirst) {
    // Creation order, not position, hierarchy or body, decides.
    auto* holder = E().CreateGameObject("holder");
    Circle("c0", {3, 0}, 5, false);
    Circle("c1", {-2, 0}, 5, true, holder);
    Circle("c2", {0, 1}, 5, false);
    Circle("c3", {0, -4}, 5, true);
    holder->transform()->SetLocalPosition({1, 1});
    Step();
    std::vector<std::pair<std::string, std::string>> got;
    for (auto& c : contacts) got.emplace_back(c.self, c.other);
    std::vector<std::pair<std::string, std::string>> want = {
        {"c0", "c1"}, {"c1", "c0"}, {"c0", "c3"}, {"c3", "c0"}, {"c1", "c2"},
        {"c2", "c1"}, {"c1", "c3"}, {"c3", "c1"}, {"c2", "c3"}, {"c3", "c2"},
    };
    EXPECT_EQ(got, want);
}

TEST_F(PhysicsTest, HandlerThatDeactivatesOrDestroysAtOnceStopsThatObjectsLaterPairs) {
    auto* head = Circle("head", {0, 0}, 1, true);
    auto* e1 = Circle("e1", {0.5f, 0}, 0.5f, false);
    auto* e2 = Circle("e2", {-0.5f, 0}, 0.5f, false);
    auto* e3 = Circle("e3", {0, 0.5f}, 0.5f, false);

    // e1 deactivates the head: the head's pairs with e2 and e3 are skipped in this step.
    Probe(e1)->react = [&](Collider2D*) { head->SetActive(false); };
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"head", "e1", 1}, {"e1", "head", 1}}));

    // The head eats e1 on its own side: e1's side of that pair is skipped, the others go on.
    contacts.clear();
    Probe(e1)->react = nullptr;
    head->SetActive(true);
    Probe(head)->react = [&](Collider2D* other) {
        if (other->gameObject() == e1) e1->SetActive(false);
    };
    Step();
    EXPECT_EQ(
        contacts,
        (std::vector<Contact>{
            {"head", "e1", 2}, {"head", "e2", 2}, {"e2", "head", 2}, {"head", "e3", 2}, {"e3", "head", 2}}));

    // Immediate destruction counts too and leaves no dangling collider behind. An object marked
    // for destruction stays in the world, as in the hierarchy, until the frame removes it.
    contacts.clear();
    Probe(head)->react = [&](Collider2D* other) {
        if (other->gameObject() == e2) E().Destroy(e2);
        if (other->gameObject() == e3) E().DestroyImmediate(e3);
    };
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"head", "e2", 3}, {"e2", "head", 3}, {"head", "e3", 3}}));
    Frames(1);
    contacts.clear();
    Step();
    EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, HandlerThatDisablesOrDestroysTheOtherColliderMidSideStopsThePair) {
    auto* head = Circle("head", {0, 0}, 1, true);
    auto* egg = Circle("egg", {0, 0}, 1, false);
    // Two listeners on the head: the first destroys the egg at once, so the second never sees it.
    auto* second = head->AddComponent<ContactProbe>();
    Probe(head)->react = [&](Collider2D* other) { E().DestroyImmediate(other->gameObject()); };
    second->react = [](Collider2D*) { ADD_FAILURE() << "second listener saw a destroyed collider"; };
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"head", "egg", 1}}));
    EXPECT_FALSE(egg->IsAlive());
}

TEST_F(PhysicsTest, ListenersRemovedAndCollidersDisabledMidStepHearNoMore) {
    auto* head = Circle("head", {0, 0}, 1, true);
    auto* egg = Circle("egg", {0, 0}, 1, false);
    auto* egg2 = Circle("egg2", {0, 0}, 1, false);
    auto* extra = egg->AddComponent<ContactProbe>();
    extra->react = [](Collider2D*) { ADD_FAILURE() << "a removed listener was called"; };
    // The head's listener removes the egg's second listener before the egg's side runs, and
    // switches the second egg's collider off, then on again: off once is off for this step.
    Probe(head)->react = [&](Collider2D* other) {
        if (other->gameObject() == egg) egg->RemoveComponent(extra);
        if (other->gameObject() == egg) {
            Col(egg2)->SetEnabled(false);
            Col(egg2)->SetEnabled(true);
        }
    };
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"head", "egg", 1}, {"egg", "head", 1}}));
    contacts.clear();
    Probe(head)->react = nullptr;
    Step();
    EXPECT_EQ(Count("egg2", "head"), 1);
}

TEST_F(PhysicsTest, ListenersAddedOrRemovedBetweenStepsHearFromTheNextStep) {
    Circle("head", {0, 0}, 1, true);
    auto* egg = Circle("egg", {0, 0}, 1, false);
    Step();
    int heard = 0;
    auto* extra = egg->AddComponent<ContactProbe>();
    extra->react = [&](Collider2D*) { ++heard; };
    Step();
    Step();
    EXPECT_EQ(heard, 2);
    egg->RemoveComponent(extra);
    Frames(1);  // freed at the end of the frame
    heard = 0;
    contacts.clear();
    Step();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Count("egg", "head"), 1);
    EXPECT_EQ(Count("head", "egg"), 1);
}

TEST_F(PhysicsTest, HandlerThatChangesBodiesAndQueriesLeavesTheStepsPairsAlone) {
    auto* first = Circle("first", {50, 50}, 1, true);
    auto* second = Circle("second", {-50, 50}, 1, true);
    auto* head = Circle("head", {0, 0}, 1, true);
    Circle("egg", {0, 0}, 1, false);
    Circle("egg2", {0, 0}, 1, false);
    auto* loner = Circle("loner", {0, 0}, 1, false);
    Step();
    contacts.clear();
    // Before this step's pairs are through, a handler removes two bodies, gives another object a
    // body and asks for the overlaps: the rest of the step still runs on the bodies it started with.
    bool once = true;
    Probe(head)->react = [&](Collider2D*) {
        if (!once) return;
        once = false;
        E().DestroyImmediate(first);
        E().DestroyImmediate(second);
        loner->AddComponent<Rigidbody2D>();
        EXPECT_EQ(World().OverlapCircle({0, 0}, 0.5f).size(), 4u);
    };
    Step();
    EXPECT_EQ(Count("egg2", "head"), 1);
    EXPECT_EQ(Count("loner", "head"), 1);
    EXPECT_EQ(Count("egg", "loner"), 0);
    contacts.clear();
    Step();  // now the loner is a body of its own and meets the eggs
    EXPECT_EQ(Count("egg", "loner"), 1);
    EXPECT_EQ(Count("loner", "egg2"), 1);
}

TEST_F(PhysicsTest, DisabledCollidersAndComponentsTakeNoPart) {
    auto* head = Circle("head", {0, 0}, 1, true);
    auto* egg = Circle("egg", {0, 0}, 1, false);
    Col(egg)->SetEnabled(false);
    Step();
    EXPECT_TRUE(contacts.empty());
    EXPECT_TRUE(World().OverlapCircle({0, 0}, 1).size() == 1u);

    Col(egg)->SetEnabled(true);
    Probe(head)->SetEnabled(false);  // a disabled listener hears nothing; the other side still does
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"egg", "head", 2}}));
}

TEST_F(PhysicsTest, RadiusChangeTakesEffectInTheNextStep) {
    auto* head = Circle("head", {0, 0}, 0.1f, true);
    auto* egg = Circle("egg", {1, 0}, 0.1f, false);
    auto* late = Circle("late", {-1, 0}, 0.1f, false);
    Step();
    EXPECT_TRUE(contacts.empty());

    Col(head)->SetRadius(1.5f);
    Step();
    EXPECT_EQ(Count("egg", "head"), 1);
    EXPECT_EQ(Count("late", "head"), 1);

    // Shrinking it inside the step changes nothing until the next one: the pairs are a snapshot.
    contacts.clear();
    Probe(egg)->react = [&](Collider2D*) {
        Col(head)->SetRadius(0.1f);
        late->transform()->SetPosition({50, 50});
    };
    Step();
    EXPECT_EQ(Count("late", "head"), 1);
    contacts.clear();
    Step();
    EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, WorldCircleFollowsTheHierarchyAndScalesWithTheLargerAxis) {
    auto* root = E().CreateGameObject("root");
    root->transform()->SetLocalPosition({10, 5});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({2, -3, 1});
    auto* child = Circle("child", {1, 0}, 0.5f, true, root);
    Col(child)->SetOffset({0.5f, 0});

    Vector3 expect = child->transform()->TransformPoint({0.5f, 0, 0});
    Vector2 centre = Col(child)->WorldCentre();
    EXPECT_NEAR(centre.x, expect.x, 1e-4);
    EXPECT_NEAR(centre.y, expect.y, 1e-4);
    EXPECT_FLOAT_EQ(Col(child)->WorldRadius(), 1.5f);  // 0.5 × |−3|

    // A tiny probe just inside and just outside the scaled circle, as the step sees it.
    struct Case {
        float distance;
        bool reports;
    };
    for (Case c : {Case{1.48f, true}, Case{1.52f, false}}) {
        auto* probe = Circle("probe", {expect.x + c.distance, expect.y}, 0.01f, false);
        contacts.clear();
        Step();
        EXPECT_EQ(Count("probe", "child"), c.reports ? 1 : 0) << c.distance;
        E().DestroyImmediate(probe);
    }

    // Grown from nothing: no contact at scale 0, contact once grown.
    auto* egg = Circle("egg", {expect.x, expect.y}, 0.5f, false);
    egg->transform()->SetLocalScale({0, 0, 0});
    contacts.clear();
    Step();
    EXPECT_EQ(Count("egg", "child"), 0);
    EXPECT_TRUE(World().OverlapCircle({expect.x, expect.y}, 5).size() == 1u);
    egg->transform()->SetLocalScale({0.2f, 0.2f, 1});
    Step();
    EXPECT_EQ(Count("egg", "child"), 1);
}

TEST_F(PhysicsTest, ReparentingMovesAColliderToItsNewBody) {
    // A follower changing sides: under its new fish it belongs to no body but meets the new head.
    auto* fishA = E().CreateGameObject("fishA");
    auto* fishB = E().CreateGameObject("fishB");
    fishA->AddComponent<Rigidbody2D>();
    auto* follower = Circle("follower", {0, 0}, 1, false, fishA);
    Circle("headB", {0, 0}, 1, true, fishB);
    Circle("tailA", {0, 0}, 1, false, fishA);
    Step();
    EXPECT_EQ(Count("follower", "headB"), 1);
    EXPECT_EQ(Count("follower", "tailA"), 0);

    follower->transform()->SetParent(fishB->transform()->GetChild(0));  // now part of headB's body
    contacts.clear();
    Step();
    EXPECT_EQ(Count("follower", "headB"), 0);
    EXPECT_EQ(Count("follower", "tailA"), 1);
}

TEST_F(PhysicsTest, OverlapCircleReturnsActiveCollidersOnTheMaskInCreationOrder) {
    auto* far = Circle("far", {4, 0}, 1, false, nullptr, Layers::Env);
    Circle("near", {1, 0}, 0.5f, true, nullptr, Layers::Env);
    Circle("follower", {0, 0}, 1, false, nullptr, Layers::Ignore);
    auto* off = Circle("off", {0, 0}, 1, false, nullptr, Layers::Env);
    auto* parent = E().CreateGameObject("parent");
    Circle("child", {0, 0.5f}, 0.2f, false, parent, Layers::Env);
    Circle("outside", {6.1f, 0}, 1, false, nullptr, Layers::Env);
    off->SetActive(false);

    auto env = Layers::Mask(Layers::Env);
    std::vector<std::string> want = {"far", "near", "child"};
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 3.5f, env)), want);
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 3.5f, env | Layers::Mask(Layers::Ignore))),
              (std::vector<std::string>{"far", "near", "follower", "child"}));

    // Swap places, re-parent, let steps run: the order stays that of creation.
    far->transform()->SetPosition({0.5f, 0});
    parent->transform()->SetLocalPosition({-2, 0});
    Frames(5);
    far->transform()->SetParent(parent->transform());
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 3.5f, env)), want);
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 3.5f, env)), want);

    // Without a radius it is a point test; a bad radius is refused with a log line.
    EXPECT_EQ(Names(World().OverlapCircle({1.2f, 0}, 0, env)), (std::vector<std::string>{"far", "near"}));
    EXPECT_TRUE(World().OverlapCircle({0, 0}, std::nanf(""), env).empty());
    EXPECT_TRUE(World().OverlapCircle({0, 0}, -1, env).empty());
    EXPECT_TRUE(Logged("overlap query"));
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveTheWorld) {
    Circle("head", {0, 0}, 1, true);
    auto* a = Circle("a", {0, 0}, 1, false);
    auto* b = Circle("b", {0, 0}, 1, false);
    E().Destroy(Col(b));  // the component alone, at the end of the frame
    E().DestroyImmediate(a);
    Frames(1);
    contacts.clear();
    Step();
    EXPECT_TRUE(contacts.empty());
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 1)), (std::vector<std::string>{"head"}));
}

TEST_F(PhysicsTest, FreedCollidersLeaveGapsThatLaterStepsAndDropsStillFindTheirWay) {
    // Colliders freed between steps close up the world's list; a collider dropped mid-step after
    // that must still be found at its new place, and creation order still rules.
    auto* head = Circle("head", {0, 0}, 1, true);
    std::vector<GameObject*> eggs;
    for (int i = 0; i < 6; ++i)
        eggs.push_back(Circle("e" + std::to_string(i), {0.1f * static_cast<float>(i), 0}, 0.5f, false));
    E().DestroyImmediate(eggs[1]);
    E().Destroy(eggs[3]);
    Frames(1);  // both freed now
    contacts.clear();
    Probe(head)->react = [&](Collider2D* other) {
        if (other->gameObject() == eggs[2]) eggs[5]->SetActive(false);
    };
    uint64_t s = World().stepCount() + 1;
    Step();
    EXPECT_EQ(contacts, (std::vector<Contact>{{"head", "e0", s},
                                              {"e0", "head", s},
                                              {"head", "e2", s},
                                              {"e2", "head", s},
                                              {"head", "e4", s},
                                              {"e4", "head", s}}));
    EXPECT_EQ(Names(World().OverlapCircle({0, 0}, 1)), (std::vector<std::string>{"head", "e0", "e2", "e4"}));
}

TEST_F(PhysicsTest, ColliderOutlivingItsWorldCanStillBeFreed) {
    // A collider made while another engine was current, on an object no scene owns, is freed
    // after that engine (and its world) are gone.
    std::unique_ptr<GameObject> loose;
    {
        engine::Engine other;
        loose = std::make_unique<GameObject>("loose");
        ASSERT_NE(loose->AddComponent<CircleCollider2D>(), nullptr);
        other.Get<engine::PhysicsWorld>()->Step();
    }
    loose.reset();
    Circle("head", {0, 0}, 1, true);
    Circle("egg", {0, 0}, 1, false);
    Step();
    EXPECT_EQ(Count("head", "egg"), 1);
}

TEST_F(PhysicsTest, TemplatesCarryColliderAndBodyFields) {
    engine::Prefab p;
    p.tree = nlohmann::json::parse(R"({
        "name": "Trap", "layer": "Env",
        "components": [
            {"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "radius": 0.75, "offset": [0.5, 0], "isTrigger": true,
             "contactLayers": ["Ignore", "Nowhere"]}
        ]
    })");
    auto* go = E().Instantiate(p);
    ASSERT_NE(go, nullptr);
    auto* c = Col(go);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->radius(), 0.75f);
    EXPECT_EQ(c->offset(), Vector2(0.5f, 0));
    EXPECT_EQ(c->contactMask(), Layers::Mask(Layers::Ignore));
    EXPECT_TRUE(Logged("Nowhere"));
    EXPECT_EQ(c->attachedRigidbody(), go->GetComponent<Rigidbody2D>());

    auto* copy = E().Instantiate(go);
    EXPECT_EQ(Col(copy)->contactMask(), Layers::Mask(Layers::Ignore));
    EXPECT_FLOAT_EQ(Col(copy)->radius(), 0.75f);
}

// The grid must find exactly the pairs a test of every pair finds, whatever the sizes and spread.
class PhysicsGridTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PhysicsGridTest, FindsTheSamePairsAsTestingEveryPair) {
    std::mt19937 rng(1234 + GetParam());
    std::uniform_real_distribution<float> unit(0, 1);
    float spread = GetParam() == 0 ? 40.f : GetParam() == 1 ? 2.f : 30.f;
    std::vector<GameObject*> all;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 8; ++i) {
        auto* root = E().CreateGameObject("root" + std::to_string(i));
        root->transform()->SetLocalPosition({(unit(rng) - 0.5f) * spread, (unit(rng) - 0.5f) * spread});
        root->transform()->SetLocalEulerAngles({0, 0, unit(rng) * 360});
        if (i % 2) root->AddComponent<Rigidbody2D>();
        roots.push_back(root);
    }
    for (int i = 0; i < 400; ++i) {
        float roll = unit(rng);
        float r = roll < 0.03f ? 5 + unit(rng) * 30 : roll < 0.06f ? 0 : 0.05f + unit(rng) * 0.6f;
        GameObject* parent = unit(rng) < 0.4f ? roots[static_cast<size_t>(unit(rng) * 7.99f)] : nullptr;
        bool body = unit(rng) < 0.12f;
        int layer = unit(rng) < 0.5f ? Layers::Env : Layers::Ignore;
        Vector2 at{(unit(rng) - 0.5f) * spread, (unit(rng) - 0.5f) * spread};
        auto* g = Circle("c" + std::to_string(i), at, r, body, parent, layer);
        if (unit(rng) < 0.2f)
            Col(g)->SetContactMask(Layers::Mask(layer == Layers::Env ? Layers::Ignore : Layers::Env));
        all.push_back(g);
    }
    if (GetParam() == 2) all[0]->transform()->SetPosition({1e6f, -1e6f});  // one far away

    Pairs want, unsure;
    EveryPair(all, want, unsure);
    Step();
    EXPECT_GT(want.size(), 20u);
    EXPECT_EQ(Got(unsure), want);
    EXPECT_EQ(World().lastPairCount() * 2, contacts.size());
}

// Steps after the first start from what the last one learnt (which colliders carry a body, the
// usual size); whatever changes in between, they must still find exactly the pairs.
TEST_P(PhysicsGridTest, KeepsFindingTheSamePairsAsTheSceneChangesBetweenSteps) {
    std::mt19937 rng(555 + GetParam());
    std::uniform_real_distribution<float> unit(0, 1);
    float spread = GetParam() == 1 ? 4.f : 25.f;
    auto at = [&] { return Vector2{(unit(rng) - 0.5f) * spread, (unit(rng) - 0.5f) * spread}; };
    std::vector<GameObject*> roots, all;
    for (int i = 0; i < 6; ++i) {
        auto* root = E().CreateGameObject("root" + std::to_string(i));
        root->transform()->SetLocalPosition(at());
        if (i % 2) root->AddComponent<Rigidbody2D>();
        roots.push_back(root);
    }
    auto pick = [&](const auto& v) {
        return v[static_cast<size_t>(unit(rng) * 0.999f * static_cast<float>(v.size()))];
    };
    for (int i = 0; i < 250; ++i) {
        GameObject* parent = unit(rng) < 0.4f ? pick(roots) : nullptr;
        float r = unit(rng) < 0.03f ? 3 + unit(rng) * 6 : 0.1f + unit(rng) * 0.5f;
        all.push_back(Circle("c" + std::to_string(i), at(), r, unit(rng) < 0.1f, parent,
                             unit(rng) < 0.5f ? Layers::Env : Layers::Ignore));
    }
    Pairs want, unsure;
    size_t checked = 0;
    for (int step = 0; step < 24; ++step) {
        // A few changes of every kind the step must notice; every other step only moves, resizes
        // and switches things, which mostly leaves the bodies as they were.
        bool soft = step % 2 == 1;
        for (int k = 0; k < (soft ? 2 : 6); ++k) {
            GameObject* g = pick(all);
            int kind = static_cast<int>(unit(rng) * 10);
            if (soft && (kind == 0 || kind == 4)) kind = 7;
            switch (kind) {
                case 0:
                    g->transform()->SetParent(unit(rng) < 0.5f ? pick(roots) : nullptr);
                    break;
                case 1:
                    g->SetActive(!g->activeSelf());
                    break;
                case 2:
                    Col(g)->SetRadius(unit(rng) < 0.2f ? 4.f : 0.1f + unit(rng) * 0.5f);
                    break;
                case 3:
                    g->SetLayer(g->layer() == Layers::Env ? Layers::Ignore : Layers::Env);
                    break;
                case 4:
                    if (auto* b = g->GetComponent<Rigidbody2D>())
                        g->RemoveComponent(b);
                    else
                        g->AddComponent<Rigidbody2D>();
                    break;
                case 5:
                    Col(g)->SetEnabled(!Col(g)->enabled());
                    break;
                case 6:
                    pick(roots)->transform()->SetLocalPosition(at());
                    break;
                default:
                    g->transform()->SetLocalPosition(at());
                    break;
            }
        }
        EveryPair(all, want, unsure);
        contacts.clear();
        Step();
        EXPECT_EQ(Got(unsure), want) << "step " << step;
        EXPECT_EQ(World().lastPairCount() * 2, contacts.size()) << "step " << step;
        checked += want.size();
    }
    EXPECT_GT(checked, 100u);
}

// Pairs come out by the lower collider's creation, then the higher's, whatever the grid does:
// bodies before and after the plain colliders they meet, several bodies on one collider, large
// colliders looking at many cells.
TEST_P(PhysicsGridTest, DeliversPairsInCreationOrder) {
    std::mt19937 rng(99 + GetParam());
    std::uniform_real_distribution<float> unit(0, 1);
    float spread = GetParam() == 1 ? 3.f : 20.f;
    for (int i = 0; i < 300; ++i) {
        float roll = unit(rng);
        float r = roll < 0.02f ? 4 + unit(rng) * 10 : 0.1f + unit(rng) * 0.5f;
        Circle("c" + std::to_string(i), {(unit(rng) - 0.5f) * spread, (unit(rng) - 0.5f) * spread}, r,
               unit(rng) < 0.15f);
    }
    Step();
    ASSERT_GT(contacts.size(), 40u);
    ASSERT_EQ(contacts.size() % 2, 0u);
    std::vector<std::pair<int, int>> order;
    for (size_t k = 0; k < contacts.size(); k += 2) {
        int a = std::stoi(contacts[k].self.substr(1)), b = std::stoi(contacts[k].other.substr(1));
        // Each pair: the earlier collider's side, then the later one's.
        EXPECT_LT(a, b);
        EXPECT_EQ(contacts[k + 1].self, contacts[k].other);
        EXPECT_EQ(contacts[k + 1].other, contacts[k].self);
        order.emplace_back(a, b);
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
}

INSTANTIATE_TEST_SUITE_P(Spreads, PhysicsGridTest, ::testing::Values(0, 1, 2));

}  // namespace
