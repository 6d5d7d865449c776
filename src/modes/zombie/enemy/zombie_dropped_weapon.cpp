/*
 * Turns a weapon in a zombie's hand into a loose body that falls, lies about and disappears. Toss
 * wraps the weapon in a new root, gives it one box and a rigid body, and adds this component,
 * which starts the removal timer and listens for the landing that puts out a lit bottle.
 */
#include "modes/zombie/enemy/zombie_dropped_weapon.h"

#include <algorithm>
#include <array>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace {

constexpr float startBox = 0.04f;   // metres a side, round the origin of a weapon that has nothing to show
constexpr float thinnest = 0.025f;  // metres, the least side of its box
constexpr float weaponMass = 0.3f;
constexpr float maxDepenetration = 0.6f;  // metres a second
constexpr float weaponDrag = 0.15f;
constexpr float weaponSpinDrag = 0.35f;
constexpr Vec3 tumble{7, 4, 9};      // radians a second
constexpr float floorFacing = 0.5f;  // the least upward share of a contact's normal that is a floor

/// The box round everything that the weapon shows, in the root's own space.
Bounds LocalBounds(const Node& root) {
    Bounds box = Bounds::Around({}, Vec3{startBox});
    bool found = false;
    for (const auto& renderer : root.FindAllInChildren<ModelRenderer>()) {
        const Bounds world = renderer->WorldBounds();
        if (world.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                             corner & 4 ? world.max.z : world.min.z};
            const Vec3 local = root.InverseTransformPoint(point);
            // The first corner replaces the starting box, which would otherwise always take in the
            // origin.
            if (!found) box = {local, local};
            box.Include(local);
            found = true;
        }
    }
    return box;
}

Routine RemoveLater(Node& node, float seconds) {
    co_await Seconds(seconds);
    node.Destroy();
}

}  // namespace

Handle<ZombieDroppedWeapon> ZombieDroppedWeapon::Toss(Node* weapon, Vec3 velocity, float lifetime,
                                                      bool extinguishOnLanding) {
    // A bottle already thrown is hidden, so it is not dropped as well.
    if (!weapon || !weapon->IsActive()) return {};
    Node& root =
        World::Current().Instantiate(weapon->name + " dropped", [](Node&) {}, weapon->Position(), weapon->Rotation());
    weapon->SetParent(&root, true);
    if (!extinguishOnLanding) Extinguish(root);

    // Done before the new box is added, or that box would be switched off too.
    for (const auto& collider : root.FindAllInChildren<Collider>()) collider->SetEnabled(false);
    root.Visit([](Node& node) { node.layer = 0; });

    const Bounds box = LocalBounds(root);
    // A flat blade would give a box with almost no thickness, so each side is at least 2.5 cm.
    AddBoxCollider(root, glm::max(box.Size(), Vec3{thinnest}), box.Center());
    RigidBody& body = root.Add<RigidBody>([](RigidBody& b) {
        b.mass = weaponMass;
        b.maxDepenetrationSpeed = maxDepenetration;
        b.continuousCollision = true;
        b.linearDamping = weaponDrag;
        b.angularDamping = weaponSpinDrag;
    });
    body.SetVelocity(velocity);
    body.SetAngularVelocity(tumble);
    // OnWake reads the body and the lifetime, so they are set while the component is being added.
    return root.Add<ZombieDroppedWeapon>([&](ZombieDroppedWeapon& dropped) {
        dropped.body = body;
        dropped.lifetime = lifetime;
        dropped.lit = extinguishOnLanding;
    });
}

void ZombieDroppedWeapon::Extinguish(Node& root) {
    for (const auto& flames : root.FindAllInChildren<ParticleSystem>()) {
        flames->Stop();
        flames->Clear();
    }
}

void ZombieDroppedWeapon::OnWake() {
    if (body) body->Collided.Subscribe(*this, &ZombieDroppedWeapon::Landed);
    StartRoutine(RemoveLater(GetNode(), lifetime));
}

void ZombieDroppedWeapon::Landed(const Collision& collision) {
    if (!lit) return;
    // An upward share of 0.5 means a surface tilted up to 60 degrees. A bump against a wall, whose
    // normal is level, leaves the bottle burning.
    const bool onFloor = std::ranges::any_of(
        collision.contacts, [](const ContactPoint& contact) { return contact.normal.y >= floorFacing; });
    if (!onFloor) return;
    Extinguish(GetNode());
    lit = false;
}
