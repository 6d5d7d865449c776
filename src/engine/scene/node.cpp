/*
 * Keeps the tree of nodes, the life of their components and their transforms. A switch, a move, a
 * finished template and a destruction all go through `RefreshActivity`, which first updates the
 * flags of the whole subtree and only then synchronizes the affected components. `DestroyNow` ends
 * lifetimes at once but hands the memory to the world's lists of the dead. Transforms are stored
 * relative to the parent: a change marks the subtree stale, and the world values are worked out at
 * the next read.
 */
#include "engine/scene/node.h"

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace {

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    // An axis scaled to nothing gives 0, not an infinity that `SetLocalTransform` would refuse.
    for (int i = 0; i < 3; ++i) v[i] = std::abs(by[i]) > 1e-12f ? v[i] / by[i] : 0;
    return v;
}

}  // namespace

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

Node* Node::FindChild(std::string_view childName) const {
    for (Node* child : children) {
        if (child->name == childName) return child;
        if (Node* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

Node& Node::GetChild(std::string_view childName) const {
    Node* child = FindChild(childName);
    if (!child) throw std::logic_error(fmt::format("There is no \"{}\" below \"{}\".", childName, Path()));
    return *child;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Node& child = World::Current().Allocate(std::move(childName));
    child.parent = this;
    // Copied without a refresh, since the new node has no components to wake yet.
    child.active = active;
    children.push_back(&child);
    child.SetLocalTransform(position, rotation, Vec3{1});
    if (destroyed) child.Destroy();  // or it would outlive this node's memory
    return child;
}

Node& Node::Instantiate(std::string childName, const Template& build, Vec3 position, Quat rotation) {
    Node& child = AddChild(std::move(childName), position, rotation);
    try {
        child.Build(build);
    } catch (...) {
        // `building` is still set after a throw, so the half-built node is inactive and its
        // components go without having woken.
        child.DestroyNow();
        throw;
    }
    return child;
}

void Node::Build(const Template& build) {
    // While `building` is set the node counts as inactive, and nodes added below copy that. The
    // refresh at the end then finds a change to spread, and wakes the whole tree in one sorted
    // pass.
    building = true;
    active = false;
    build(*this);
    building = false;
    RefreshActivity();
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &World::Current().SceneRoot();
    if (newParent == parent || destroyed || newParent->destroyed) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("\"{}\" cannot go below itself.", Path()));

    // Read before the move, because the same local values give another world pose under the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    // Needed even when the pose is kept: if the local values come out unchanged,
    // `SetLocalTransform` returns without marking anything.
    MarkStale();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 3 under a parent of scale 2 becomes a local 1.5.
        SetLocalScale(DivideOrZero(scale, parent->WorldScale()));
    }
    RefreshActivity();
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The limit is the size without this node. With A, B, C, moving A to 9 leaves two siblings,
    // clamps to 2 and puts A last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::KeepAcrossScenes() {
    SetParent(&World::Current().KeptRoot());
}

void Node::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Callbacks may switch other nodes, so this call keeps to its own stretch of the shared stack.
    auto& affected = World::Current().switching;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t last = affected.size();

    const auto stretch = std::span(affected).subspan(first);
    if (active && !std::ranges::is_sorted(stretch, {}, &Component::order)) {
        std::ranges::stable_sort(stretch, {}, &Component::order);
    }
    // Goes by index, since a callback that switches other nodes may make the vector grow and move.
    // A component destroyed by an earlier callback can still be read here, because `Release` keeps
    // its memory.
    for (std::size_t i = first; i < last; ++i) affected[i]->Synchronize();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = activeSelf && !building && !destroyed && (!parent || parent->active);
    // The nodes below depend on this one only through `active`, so if that stays the same the
    // descent can end here.
    if (now == active) return;
    active = now;
    for (auto& component : components) affected.push_back(component.get());
    for (Node* child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    World::Current().doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    if (destroyed) return;
    destroyed = true;
    RefreshActivity();

    // Every component hears of the end while all the nodes are still there to be read.
    for (const auto& component : FindAllInChildren<Component>()) {
        // An earlier `OnDestroy` may have removed this component or moved its node out of the
        // tree, so both are checked again.
        if (component && component->node->IsWithin(*this)) component->DestroyNow();
    }
    if (parent) std::erase(parent->children, this);
    Dismantle();
}

void Node::Dismantle() {
    // A node that is already dead returns here, so its id is queued only once.
    if (!GetLifetime().IsAlive()) return;
    destroyed = true;
    parent = nullptr;
    for (Node* child : std::exchange(children, {})) child->Dismantle();
    Expire();
    World::Current().deadNodes.push_back(id);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    return *components.emplace_back(std::move(component));
}

void Node::Release(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise delete a component whose own callback may
    // be running.
    World::Current().deadComponents.push_back(std::move(*place));
    components.erase(place);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}.", Path(), TypeName(type)));
}

void Node::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    // Setting the same values again leaves `TransformVersion` alone, so followers have nothing to
    // catch up with.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    // One sum tests every number, as a NaN or an infinity in any term carries through to the
    // total.
    if (!std::isfinite(SqrLength(position) + glm::dot(rotation, rotation) + SqrLength(scale))) {
        Log::WarnOnce(fmt::format("\"{}\" was given a transform that is not finite.", Path()));
        return;
    }
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkStale();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // Normalized so that rounding in the product does not build up in the stored rotation.
    SetLocalRotation(glm::normalize(Parent() ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    // Undoes the ancestors from the top down, then this node's position, rotation and scale in
    // that order.
    if (Parent()) point = parent->InverseTransformPoint(point);
    return DivideOrZero(Inverse(localRotation) * (point - localPosition), localScale);
}

void Node::Resolve() const {
    worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (const Node* above = Parent()) {
        // `WorldMatrix` brings the parent up to date, so it must come before the plain reads of
        // the parent's rotation and scale below.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * worldRotation;
        worldScale *= above->worldScale;
    }
    stale = false;
    // Counts refreshes and not changes: three moves between two reads raise it by one.
    ++transformVersion;
}

void Node::MarkStale() {
    // A stale node has only stale nodes below it.
    if (std::exchange(stale, true)) return;
    for (Node* child : children) child->MarkStale();
}
