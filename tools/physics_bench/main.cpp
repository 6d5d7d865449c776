// Times what the physics costs a street of ragdolled people and a city that streams in blocks, and prints one table.
// tools/bench.sh runs it after the game's own figures.
#include <chrono>
#include <cstdio>

#include "engine/core/time_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

constexpr int people = 44;
constexpr int boxesABlock = 30;
constexpr int blocks = 12;
constexpr int syncsAFrame = 3;  // after animation, after the feet are set, after the arms aim
constexpr int frames = 300;
constexpr int ignoredLayer = 2;

// A row's parent must stand above it in the table, because AddPerson looks the parent up among the
// bones it has already made.
struct Part {
    const char* name;
    int parent;  // an index into the table, or -1
    Vec3 offset;
    float radius;
    float height;
};

// Eleven parts, as a ragdoll of a person has them.
constexpr Part parts[] = {
    {"Hips", -1, {0, 1, 0}, 0.15f, 0.3f},
    {"Spine", 0, {0, 0.15f, 0}, 0.14f, 0.3f},
    {"Head", 1, {0, 0.45f, 0}, 0.12f, 0.26f},
    {"UpperArm.L", 1, {-0.2f, 0.3f, 0}, 0.05f, 0.3f},
    {"Forearm.L", 3, {0, -0.3f, 0}, 0.045f, 0.3f},
    {"UpperArm.R", 1, {0.2f, 0.3f, 0}, 0.05f, 0.3f},
    {"Forearm.R", 5, {0, -0.3f, 0}, 0.045f, 0.3f},
    {"UpperLeg.L", 0, {-0.1f, -0.05f, 0}, 0.07f, 0.45f},
    {"LowerLeg.L", 7, {0, -0.45f, 0}, 0.06f, 0.45f},
    {"UpperLeg.R", 0, {0.1f, -0.05f, 0}, 0.07f, 0.45f},
    {"LowerLeg.R", 9, {0, -0.45f, 0}, 0.06f, 0.45f},
};
constexpr int partCount = std::size(parts);

// Both vectors follow the order of `parts`, so one index names a part's row, bone and body. The
// pointers do not own what they point to.
struct Person {
    std::vector<Node*> bones;
    std::vector<RigidBody*> bodies;
};

// Builds one person as a tree of bones under a root node, each with a trigger capsule and a
// kinematic body. That is the living state; to make a person fall, main clears the trigger flag
// and then the kinematic one.
Person AddPerson(World& world, Vec3 position) {
    Person person;
    Node& root = world.CreateNode("Person", position);
    for (const Part& part : parts) {
        Node& parent = part.parent < 0 ? root : *person.bones[part.parent];
        Node& bone = parent.AddChild(part.name, part.offset);
        Collider& collider = AddCapsuleCollider(bone, part.radius, part.height, {0, part.height / 2, 0});
        collider.isTrigger = true;
        RigidBody& body = AddKinematicBody(bone, 5);
        body.angularDamping = 0.65f;
        body.maxDepenetrationSpeed = 0.6f;
        // The hips have no parent part and so no joint; every other part is tied to a body made
        // earlier in this loop.
        if (part.parent >= 0) AddJoint(bone, *person.bodies[part.parent], Vec3{-40}, Vec3{40});
        person.bones.push_back(&bone);
        person.bodies.push_back(&body);
    }
    auto& physics = Service<Physics>();
    // Each unordered pair is ignored once: eleven parts give 11 * 10 / 2 = 55 pairs a person. The
    // parts overlap where they meet, and without this they would collide with each other once they
    // are no longer triggers.
    for (int i = 0; i < partCount; ++i) {
        for (int j = i + 1; j < partCount; ++j) {
            physics.IgnoreCollision(*person.bones[i]->Find<Collider>(), *person.bones[j]->Find<Collider>());
        }
    }
    return person;
}

// Lays the boxes six to a row: x runs from -10 to 10 in steps of 4 and, with thirty boxes, z from
// 0 to 12 in steps of 3. A block thus ends before the next one, 16 further on, begins.
Node& AddBlock(World& world, float z) {
    Node& block = world.CreateNode("Block", {0, 0, z});
    for (int i = 0; i < boxesABlock; ++i) {
        const int row = i / 6;
        Node& box = block.AddChild("Box", {(i % 6) * 4.0f - 10, 1, static_cast<float>(row) * 3.0f});
        AddBoxCollider(box, {3, 2, 2});
    }
    return block;
}

// Adding the index to the phase gives each bone an angle of its own, and the changing time gives
// it a new one every frame, so the synchronising that follows has real work to do.
void Animate(const Person& person, float time) {
    for (std::size_t i = 0; i < person.bones.size(); ++i) {
        person.bones[i]->SetLocalRotation(Euler(20 * std::sin(time * 5 + i), 10 * std::cos(time * 3 + i), 0));
    }
}

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

}  // namespace

int main() {
    ManualTimeSource clock;
    World world{clock, 1};
    world.scenes.Register("Street", [](Node&) {});
    world.scenes.Load("Street");
    world.Step();
    auto& physics = Service<Physics>();

    AddBoxCollider(world.CreateNode("Ground", {0, -1, 0}), {200, 2, 400});
    std::vector<Node*> city;
    // The first block stands at z = 20 and the twelfth at 20 + 11 * 16 = 196.
    for (int i = 0; i < blocks; ++i) city.push_back(&AddBlock(world, 20.0f + i * 16));
    std::vector<Person> street;
    for (int i = 0; i < people; ++i) street.push_back(AddPerson(world, {(i % 4) * 2.0f - 3, 0, 5.0f + i * 1.5f}));
    // A few have fallen, so that the bodies' world stands and follows the living parts as well.
    for (int i = 0; i < 4; ++i) {
        for (Node* bone : street[i].bones) bone->Get<Collider>().isTrigger = false;
        for (RigidBody* body : street[i].bodies) body->SetKinematic(false);
    }
    // These frames run before any timing starts, so the first steps after building the scene do
    // not count towards the figures.
    for (int i = 0; i < 10; ++i) {
        clock.Advance(1.0 / 60);
        world.Step();
    }

    Clock::duration animated{};
    Clock::duration unmoved{};
    Clock::duration rays{};
    int hits = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float time = frame / 60.0f;
        // Starts at 4 because the first four have fallen and their bodies are no longer kinematic.
        for (std::size_t i = 4; i < street.size(); ++i) Animate(street[i], time);
        const auto start = Clock::now();
        physics.SyncTransforms();
        const auto synced = Clock::now();
        // Counts from 1 because the first synchronising was timed just above. With syncsAFrame at
        // 3 this makes two calls, which is why the printed figure is divided by syncsAFrame - 1 as
        // well as by the frames.
        for (int i = 1; i < syncsAFrame; ++i) physics.SyncTransforms();
        const auto again = Clock::now();
        const Ray shot{{0, 1.5f, 0}, {0.02f, -0.01f, 1}};
        hits += std::ssize(physics.RaycastAll(shot, 200, {~LayerMask::Of(ignoredLayer), true}));
        const auto shotDone = Clock::now();
        animated += synced - start;
        unmoved += again - synced;
        rays += shotDone - again;
    }

    Clock::duration added{};
    Clock::duration removed{};
    const int streamed = 40;
    // Each round adds a block at the far end and drops the nearest, so the city stays at twelve
    // blocks; the first new one stands at 20 + 12 * 16 = 212. Synchronising inside both timings
    // charges each change with the work it leaves for the physics.
    for (int i = 0; i < streamed; ++i) {
        const auto start = Clock::now();
        city.push_back(&AddBlock(world, 20.0f + (blocks + i) * 16));
        physics.SyncTransforms();
        const auto built = Clock::now();
        city.front()->DestroyNow();
        // The node is gone by now, so its pointer must leave the list before the next round takes
        // the front again.
        city.erase(city.begin());
        physics.SyncTransforms();
        added += built - start;
        removed += Clock::now() - built;
    }

    // Then every one of them falls at once, as a missile would leave them.
    for (std::size_t i = 4; i < street.size(); ++i) {
        for (Node* bone : street[i].bones) bone->Get<Collider>().isTrigger = false;
        for (RigidBody* body : street[i].bodies) {
            body->SetKinematic(false);
            body->SetVelocity({0, 3, 2});
        }
    }
    Clock::duration stepped{};
    const int steps = 150;
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        // Calls the physics phase directly rather than through World::Step, so the rest of a frame
        // stays out of the figure. The Tweens phase runs after the clock has been read and is not
        // counted either.
        physics.OnPhase(Phase::FixedStep);
        stepped += Clock::now() - start;
        physics.OnPhase(Phase::Tweens);
    }

    std::printf("| Figure | Measured |\n|---|---|\n");
    std::printf("| Synchronising %d people of %d parts after animation moved every bone | %.1f us |\n", people,
                partCount, Microseconds(animated) / frames);
    std::printf("| The same again, with nothing moved since | %.1f us |\n",
                Microseconds(unmoved) / frames / (syncsAFrame - 1));
    // The colliders are counted only here, after the streaming, but as many blocks were removed as
    // added. The cast to double keeps the fraction of the average hits.
    std::printf("| An all-hits ray with triggers down the street (%zu colliders, %.1f hits) | %.1f us |\n",
                physics.Colliders({LayerMask::All(), true}).size(), double(hits) / frames, Microseconds(rays) / frames);
    std::printf("| Adding a block of %d boxes / removing one | %.0f / %.0f us |\n", boxesABlock,
                Microseconds(added) / streamed, Microseconds(removed) / streamed);
    std::printf("| A fixed step while all %d fall as ragdolls, each of its pairs ignored | %.2f ms |\n", people,
                Microseconds(stepped) / steps / 1000);
}
