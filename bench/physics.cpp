// The arena's trigger workload in our physics and in a Box2D world, measured in one run.
//
// Both sides move the same fish and hazards the same way each fixed step and deliver every
// touching pair to a handler on both sides. Box2D is set up the way it is meant to be used for
// this: eggs are static bodies, followers kinematic bodies moved through their velocity, heads
// and hazards dynamic bodies, every fixture a sensor, and collision filters that skip the pairs
// our rules skip (hazards meet only followers, eggs only heads, followers heads and hazards).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/layers.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr float kEggRadius = 0.3f;
constexpr float kFollowerRadius = 0.3f;
constexpr float kHazardRadius = 1.0f;
constexpr float kFishSpeed = 4.28f;
constexpr float kHazardSpeed = 2.5f;

struct SceneSize {
    int eggs, fish, followers, hazards;  // in each copy of the arena
    float half;                          // half the side of the square arena
    int copies = 1;
    int colliders() const { return copies * (eggs + fish * (1 + followers) + hazards); }
};

// k copies of the scene side by side, far enough apart that nothing meets across them: k times
// the colliders doing k times the same work, so the time shows how the cost grows, not luck in
// how a larger random scene happens to crowd.
SceneSize Scaled(SceneSize s, int k) {
    s.copies = k;
    return s;
}

const SceneSize kDefault{400, 12, 30, 20, 36.375f};
const SceneSize kStress{1500, 12, 200, 20, 36.375f};

// Slots of a fish's formation: rings of 10k slots at 0.7k around the head, lowest first.
std::vector<b2Vec2> Slots(int n) {
    std::vector<b2Vec2> out{{0, 0}};
    for (int ring = 1; static_cast<int>(out.size()) < n; ++ring) {
        float r = 0.7f * static_cast<float>(ring);
        for (int j = 0; j < 10 * ring; ++j) {
            float a = static_cast<float>(j) * (360.f / (10.f * static_cast<float>(ring))) * engine::kDeg2Rad;
            out.push_back({r * std::sin(a), r * std::cos(a)});
        }
    }
    out.resize(static_cast<size_t>(n));
    return out;
}

// The head grows with the formation: tier × 0.7 + 0.7, the tier being the ring of the last slot.
float HeadRadius(int followers) {
    int tier = 1;
    const int ringEnd[] = {10, 30, 60, 100, 150, 210, 280, 360, 450, 550};
    for (int i = 0; i < 10; ++i) {
        if (ringEnd[i] < followers - 1) tier = i + 2;
    }
    return static_cast<float>(tier) * 0.7f + 0.7f;
}

struct Mover {
    float x, y, vx, vy;
    float cx = 0, cy = 0;  // the centre of its arena
};

// Deterministic motion shared by both worlds: straight lines, bouncing off the arena walls.
struct Motion {
    std::vector<b2Vec2> eggs;
    std::vector<Mover> fish, hazards;
    float half = 0;

    explicit Motion(const SceneSize& s) : half(s.half) {
        // Copies in a square, each the same scene; formations reach about 6 past their head,
        // which may be a step past the wall, so a gap of 20 keeps the copies apart.
        int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(s.copies))));
        float pitch = 2 * s.half + 20;
        for (int copy = 0; copy < s.copies; ++copy) {
            float cx = static_cast<float>(copy % columns) * pitch,
                  cy = static_cast<float>(copy / columns) * pitch;
            std::mt19937 rng(42);
            std::uniform_real_distribution<float> pos(-s.half, s.half), ang(0, 6.2831853f);
            for (int i = 0; i < s.eggs; ++i) {
                float x = pos(rng);
                eggs.push_back({cx + x, cy + pos(rng)});
            }
            auto make = [&](float speed) {
                float a = ang(rng);
                float x = pos(rng), y = pos(rng);
                return Mover{cx + x, cy + y, speed * std::cos(a), speed * std::sin(a), cx, cy};
            };
            for (int i = 0; i < s.fish; ++i) fish.push_back(make(kFishSpeed));
            for (int i = 0; i < s.hazards; ++i) hazards.push_back(make(kHazardSpeed));
        }
    }
    void Advance(Mover& m) const {
        m.x += m.vx * kStep;
        m.y += m.vy * kStep;
        float x = m.x - m.cx, y = m.y - m.cy;
        if ((x > half && m.vx > 0) || (x < -half && m.vx < 0)) m.vx = -m.vx;
        if ((y > half && m.vy > 0) || (y < -half && m.vy < 0)) m.vy = -m.vy;
    }
    // Every few seconds everything turns back and retraces its path, so however many steps a
    // run takes, it keeps measuring the same stretch of the match.
    void Advance() {
        if (++steps % kLeg == 0) {
            for (auto& m : fish) m.vx = -m.vx, m.vy = -m.vy;
            for (auto& m : hazards) m.vx = -m.vx, m.vy = -m.vy;
        }
        for (auto& m : fish) Advance(m);
        for (auto& m : hazards) Advance(m);
    }
    static constexpr int kLeg = 250;
    int steps = 0;
};

// --- ours ----------------------------------------------------------------------------------------

// A follower's handler as the game has it: its own head is ignored, anything else counted.
class BenchProbe : public engine::Component {
public:
    engine::Transform* ownHead = nullptr;
    uint64_t* counter = nullptr;
    void OnContact(engine::Collider2D* other) override {
        if (other->transform() == ownHead) {
            ++counter[1];
            return;
        }
        ++counter[0];
    }
};

class OurScene {
public:
    explicit OurScene(const SceneSize& s) : motion_(s) {
        using engine::Layers;
        engine_ = std::make_unique<engine::Engine>();
        engine::Engine& e = *engine_;
        world_ = e.Get<engine::PhysicsWorld>();
        auto circle = [&](engine::GameObject* go, float r) {
            go->AddComponent<engine::CircleCollider2D>()->SetRadius(r);
            return go->AddComponent<BenchProbe>();
        };
        for (auto& p : motion_.eggs) {
            auto* egg = e.CreateGameObject("Partner");
            egg->SetLayer(Layers::Env);
            egg->transform()->SetLocalPosition({p.x, p.y});
            circle(egg, kEggRadius)->counter = counts_;
        }
        auto slots = Slots(s.followers);
        for (auto& m : motion_.fish) {
            auto* root = e.CreateGameObject("Enemy");
            root->transform()->SetLocalPosition({m.x, m.y});
            auto* head = e.CreateGameObject("Lead", root->transform());
            head->SetLayer(Layers::Env);
            head->AddComponent<engine::Rigidbody2D>();
            circle(head, HeadRadius(s.followers))->counter = counts_;
            for (auto& slot : slots) {
                auto* f = e.CreateGameObject("Partner", root->transform());
                f->SetLayer(Layers::Ignore);
                f->transform()->SetLocalPosition({slot.x, slot.y});
                auto* probe = circle(f, kFollowerRadius);
                probe->counter = counts_;
                probe->ownHead = head->transform();
            }
            fishRoots_.push_back(root->transform());
            heads_.push_back(head->transform());
        }
        for (auto& m : motion_.hazards) {
            auto* trap = e.CreateGameObject("Trap");
            trap->SetLayer(Layers::Env);
            trap->transform()->SetLocalPosition({m.x, m.y});
            trap->AddComponent<engine::Rigidbody2D>();
            auto* probe = circle(trap, kHazardRadius);
            probe->counter = counts_;
            trap->GetComponent<engine::CircleCollider2D>()->SetContactMask(Layers::Mask(Layers::Ignore));
            hazards_.push_back(trap->transform());
        }
    }

    void Step() {
        motion_.Advance();
        for (size_t i = 0; i < fishRoots_.size(); ++i) {
            const Mover& m = motion_.fish[i];
            fishRoots_[i]->SetLocalPosition({m.x, m.y});
            heads_[i]->SetLocalEulerAngles({0, 0, std::atan2(m.vy, m.vx) * engine::kRad2Deg - 90});
        }
        for (size_t i = 0; i < hazards_.size(); ++i)
            hazards_[i]->SetLocalPosition({motion_.hazards[i].x, motion_.hazards[i].y});
        world_->Step();
    }

    size_t colliders() const {
        return motion_.eggs.size() + fishRoots_.size() * (1 + followersPerFish()) + hazards_.size();
    }
    size_t followersPerFish() const { return fishRoots_.empty() ? 0 : fishRoots_[0]->childCount() - 1u; }
    uint64_t calls() const { return counts_[0] + counts_[1]; }

private:
    Motion motion_;
    std::unique_ptr<engine::Engine> engine_;
    engine::PhysicsWorld* world_ = nullptr;
    std::vector<engine::Transform*> fishRoots_, heads_, hazards_;
    uint64_t counts_[2] = {0, 0};
};

// --- Box2D ---------------------------------------------------------------------------------------

enum Category : uint16 { kEgg = 1, kFollower = 2, kHead = 4, kHazard = 8 };

struct BoxHandler {
    uintptr_t ownHead = 0;  // the fixture of the follower's own head
};

class BoxScene {
public:
    explicit BoxScene(const SceneSize& s) : motion_(s), world_(b2Vec2(0, 0)) {
        auto body = [&](b2BodyType type, b2Vec2 at, float r, uint16 cat, uint16 mask) {
            b2BodyDef bd;
            bd.type = type;
            bd.position = at;
            bd.fixedRotation = true;
            b2Body* b = world_.CreateBody(&bd);
            b2CircleShape shape;
            shape.m_radius = r;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.isSensor = true;
            fd.filter.categoryBits = cat;
            fd.filter.maskBits = mask;
            handlers_.push_back(std::make_unique<BoxHandler>());
            fd.userData.pointer = reinterpret_cast<uintptr_t>(handlers_.back().get());
            b2Fixture* f = b->CreateFixture(&fd);
            return std::pair{b, f};
        };
        for (auto& p : motion_.eggs) body(b2_staticBody, p, kEggRadius, kEgg, kHead);
        slots_ = Slots(s.followers);
        const auto& slots = slots_;
        for (auto& m : motion_.fish) {
            auto [head, headFixture] =
                body(b2_dynamicBody, {m.x, m.y}, HeadRadius(s.followers), kHead, kEgg | kFollower | kHead);
            heads_.push_back(head);
            std::vector<b2Body*> group;
            for (auto& slot : slots) {
                auto [f, fixture] = body(b2_kinematicBody, {m.x + slot.x, m.y + slot.y}, kFollowerRadius,
                                         kFollower, kHead | kHazard);
                reinterpret_cast<BoxHandler*>(fixture->GetUserData().pointer)->ownHead =
                    reinterpret_cast<uintptr_t>(headFixture);
                group.push_back(f);
            }
            followers_.push_back(std::move(group));
        }
        for (auto& m : motion_.hazards)
            hazards_.push_back(body(b2_dynamicBody, {m.x, m.y}, kHazardRadius, kHazard, kFollower).first);
    }

    void Step() {
        motion_.Advance();
        for (size_t i = 0; i < heads_.size(); ++i) {
            const Mover& m = motion_.fish[i];
            heads_[i]->SetLinearVelocity({m.vx, m.vy});
            // A follower is steered to where its place in the formation will be after the step,
            // which is what an engine syncing its transforms into Box2D would do.
            for (size_t k = 0; k < followers_[i].size(); ++k) {
                b2Body* f = followers_[i][k];
                b2Vec2 target(m.x + slots_[k].x + m.vx * kStep, m.y + slots_[k].y + m.vy * kStep);
                f->SetLinearVelocity((1.f / kStep) * (target - f->GetPosition()));
            }
        }
        for (size_t i = 0; i < hazards_.size(); ++i)
            hazards_[i]->SetLinearVelocity({motion_.hazards[i].vx, motion_.hazards[i].vy});
        world_.Step(kStep, 8, 3);
        // Staying contacts are delivered every step, to both sides, as ours are.
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            Deliver(c->GetFixtureA(), c->GetFixtureB());
            Deliver(c->GetFixtureB(), c->GetFixtureA());
        }
    }
    uint64_t calls() const { return counts_[0] + counts_[1]; }

private:
    void Deliver(b2Fixture* self, b2Fixture* other) {
        auto* h = reinterpret_cast<BoxHandler*>(self->GetUserData().pointer);
        ++counts_[h->ownHead == reinterpret_cast<uintptr_t>(other) ? 1 : 0];
    }

    Motion motion_;
    b2World world_;
    std::vector<std::unique_ptr<BoxHandler>> handlers_;
    std::vector<b2Body*> heads_, hazards_;
    std::vector<std::vector<b2Body*>> followers_;
    std::vector<b2Vec2> slots_;
    uint64_t counts_[2] = {0, 0};
};

// --- runs ----------------------------------------------------------------------------------------

constexpr int kWarmup = 50;

template <typename Scene>
void Run(benchmark::State& state, const SceneSize& size) {
    Scene scene(size);
    for (int i = 0; i < kWarmup; ++i) scene.Step();
    uint64_t before = scene.calls();
    int64_t steps = 0;
    for (auto _ : state) {
        scene.Step();
        ++steps;
    }
    state.counters["contacts/step"] =
        static_cast<double>(scene.calls() - before) / static_cast<double>(std::max<int64_t>(steps, 1));
}

void BM_Ours_Default(benchmark::State& s) {
    Run<OurScene>(s, kDefault);
}
void BM_Box2D_Default(benchmark::State& s) {
    Run<BoxScene>(s, kDefault);
}
void BM_Ours_Stress(benchmark::State& s) {
    Run<OurScene>(s, kStress);
}
void BM_Box2D_Stress(benchmark::State& s) {
    Run<BoxScene>(s, kStress);
}
void BM_Ours_StressScaled(benchmark::State& s) {
    SceneSize size = Scaled(kStress, static_cast<int>(s.range(0)));
    Run<OurScene>(s, size);
    s.counters["colliders"] = size.colliders();
}

// Repeated, and the summary takes the fastest repetition: on a shared machine the slow ones
// measure the neighbours. Many short repetitions rather than a few long ones: a quiet fifth of
// a second comes more often than a quiet second.
constexpr int kRepetitions = 12;
constexpr double kMinSeconds = 0.2;
BENCHMARK(BM_Ours_Default)->Unit(benchmark::kMicrosecond)->MinTime(kMinSeconds)->Repetitions(kRepetitions);
BENCHMARK(BM_Box2D_Default)->Unit(benchmark::kMicrosecond)->MinTime(kMinSeconds)->Repetitions(kRepetitions);
BENCHMARK(BM_Ours_Stress)->Unit(benchmark::kMicrosecond)->MinTime(kMinSeconds)->Repetitions(kRepetitions);
BENCHMARK(BM_Box2D_Stress)->Unit(benchmark::kMicrosecond)->MinTime(kMinSeconds)->Repetitions(kRepetitions);
BENCHMARK(BM_Ours_StressScaled)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(kMinSeconds)
    ->Repetitions(kRepetitions);

// Prints the usual table, then the comparison the targets are stated in.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0) continue;
            double ms = r.real_accumulated_time * 1e3 / static_cast<double>(r.iterations);
            std::string name =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            auto [it, fresh] = msPerStep_.emplace(name, ms);
            if (!fresh) it->second = std::min(it->second, ms);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto get = [&](const char* n) { return msPerStep_.count(n) ? msPerStep_[n] : 0.0; };
        std::printf("\nper fixed step (ms, fastest of %d repetitions):\n", kRepetitions);
        for (const char* scene : {"Default", "Stress"}) {
            double ours = get((std::string("BM_Ours_") + scene).c_str());
            double box = get((std::string("BM_Box2D_") + scene).c_str());
            std::printf("  %-8s ours %.4f   Box2D %.4f   Box2D/ours %.1fx\n", scene, ours, box,
                        ours > 0 ? box / ours : 0.0);
        }
        double one = get("BM_Ours_StressScaled/1");
        std::printf("  growth   ");
        for (int k : {1, 2, 4}) {
            double t = get(("BM_Ours_StressScaled/" + std::to_string(k)).c_str());
            std::printf("%dx %.4f (%.2f of 1x)   ", k, t, one > 0 ? t / one : 0.0);
        }
        std::printf("\n");
    }

private:
    std::map<std::string, double> msPerStep_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the different runs are shuffled together unless asked otherwise, so ours and
    // Box2D's meet the same spells of a busy neighbour rather than one getting all of them.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (char* a : args)
        given = given || std::string(a).starts_with("--benchmark_enable_random_interleaving");
    if (!given) args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
