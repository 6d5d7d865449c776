#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

/// Builds one object tree on the node it is given. Nothing in the tree wakes until it has returned.
using Template = std::function<void(Node&)>;

/// A named place in the world's tree, with a transform and components. Made by `AddChild` and `World::Instantiate`.
class Node final : public Tracked {
public:
    std::string name;
    int layer = 0;  // 0 to 31; see `LayerMask`

    /// Small, and unique among the nodes that exist.
    int Id() const { return id; }
    /// The names from the top of the scene down to this node, joined by '/'.
    std::string Path() const;

    // The tree

    /// None at the top of a scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Valid until a child is added, moved or destroyed.
    std::span<Node* const> Children() const { return children; }
    /// The first node of that name below this one, depth first.
    Node* FindChild(std::string_view childName) const;
    /// Like `FindChild`, but throws when there is none.
    Node& GetChild(std::string_view childName) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    /// Builds a template below this node, at a local pose.
    Node& Instantiate(std::string childName, const Template& build, Vec3 position = {}, Quat rotation = {});
    /// With no parent the node moves to the top of the scene.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// Takes the node out of its scene, so that it survives scene changes with its children.
    void KeepAcrossScenes();

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and below active nodes only.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    /// Removes the node and all below it at the end of the frame.
    void Destroy();
    /// Removes them before returning. Their memory lasts until the end of the frame.
    void DestroyNow();

    // Components

    /// On an active node the component wakes before this returns; inside a template, when the template has returned.
    template <std::derived_from<Component> T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// Lets `configure` fill in the settings before the component can wake.
    template <std::derived_from<Component> T, std::invocable<T&> Configure>
    T& Add(Configure&& configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        static_cast<Component&>(component).Synchronize();
        return component;
    }

    /// The first component that is a T. T may be an interface.
    template <class T>
    Handle<T> Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, *component};
        }
        return {};
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        const Handle<T> found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    Handle<T> FindInParents() const {
        const Handle<T> found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// On this node or below it, depth first, active or not.
    template <class T>
    Handle<T> FindInChildren() const {
        Handle<T> found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }

    /// Every T on this node and below it, depth first, active or not.
    template <class T>
    std::vector<Handle<T>> FindAllInChildren() const {
        std::vector<Handle<T>> all;
        Visit([&](const Node& node) { node.CollectInto(all); });
        return all;
    }

    template <class T>
    void CollectInto(std::vector<Handle<T>>& all) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, *component);
        }
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Calls `visit(Node&)` for this node and all below it, parents first. It must not move or destroy any at once.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        visit(const_cast<Node&>(*this));
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
    }

    // The transform. A value that is not finite is refused with one warning.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalTransform(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalTransform(localPosition, rotation, localScale); }
    void SetLocalScale(Vec3 scale) { SetLocalTransform(localPosition, localRotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Resolved().worldRotation; }
    /// The product of the scales above; exact unless a turned child sits in an unevenly scaled parent.
    Vec3 WorldScale() const { return Resolved().worldScale; }
    const Mat4& WorldMatrix() const { return Resolved().worldMatrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Changes whenever the world transform may have, so that a follower can tell cheaply when to catch up.
    std::uint32_t TransformVersion() const { return Resolved().transformVersion; }

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    /// The heading in degrees, in [-180, 180].
    float Yaw() const { return YawOf(Forward()); }
    /// Does nothing for the node's own position.
    void LookAt(Vec3 point, Vec3 up = axis::up);

    Vec3 TransformPoint(Vec3 local) const { return ::TransformPoint(WorldMatrix(), local); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

private:
    friend class Component;
    friend class World;
    Node(int id, std::string name) : name(std::move(name)), id(id) {}

    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void Build(const Template& build);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Dismantle();

    const Node& Resolved() const {
        if (stale) Resolve();
        return *this;
    }
    void Resolve() const;
    void MarkStale();

    int id;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = true;
    bool building = false;
    bool destroyed = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool stale = true;
    mutable std::uint32_t transformVersion = 0;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable Vec3 worldScale{1};
};

/// A set of node layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::same_as<int> auto... layers) { return {((1u << layers) | ... | 0u)}; }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};
