/*
 * Flattens the node trees of the canvases into a list of elements from back to front, and uses it
 * both to draw and to find what lies under a point. Collect walks a tree and hands down a context
 * that components on the way can change. OnPhase turns pointer events into presses: a finger going
 * down is bound to the handlers that accept it, and its later events go to those without another
 * search. Canvases in the world are drawn one part at a time, by their index in the latest list
 * from ListPartsInWorld.
 */
#include "engine/ui/ui_scene.h"

#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_view.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace {

// Shared by IsVisible and Draw, so that both agree on what is too faint to show.
constexpr float faintestVisible = 0.004f;
/// Elements in the world nearer to each other than this along a ray lie on one surface, where the later is on top.
constexpr float sameSurface = 0.001f;  // metres

// The search starts at the parent so that a canvas does not find itself. A nested canvas is
// reached by walking the outer one; starting from it as well would list its elements twice.
bool IsInsideAnotherCanvas(const Canvas& canvas) {
    const Node* parent = canvas.GetNode().Parent();
    return parent && parent->FindInParents<Canvas>();
}

/// On the screen's own canvases; a canvas in the world is hit along the camera's ray instead.
bool Catches(const UIElement& element, Vec2 screenPoint) {
    return !element.context.inWorld && element.catchesTouches && element.context.clip.Contains(screenPoint) &&
           element.rect->ContainsScreenPoint(screenPoint);
}

}  // namespace

bool UIElement::IsVisible() const {
    const Rect box = rect->ScreenRect();
    const Vec2 min = glm::max(glm::max(box.min, context.clip.min), Vec2{0});
    const Vec2 max = glm::min(glm::min(box.max, context.clip.max), ScreenSize());
    // The comparisons are strict, so a box without width or height, or one wholly outside the clip
    // or the screen, does not count as visible.
    return context.tint.a >= faintestVisible && min.x < max.x && min.y < max.y;
}

UIScene::UIScene() {
    Service<RenderScene>().AddOverlay(*this);
}

// Defined here because destroying the batch needs the complete Batch2D, which the header only
// declares.
UIScene::~UIScene() = default;

std::vector<UIElement> UIScene::Elements() const {
    std::vector<UIElement> elements;
    CollectAll(elements);
    return elements;
}

std::optional<UIElement> UIScene::ElementAt(Vec2 screenPoint) const {
    const std::vector<UIElement> elements = Elements();
    // Searched from the end, where the element drawn last stands. The world is asked only when no
    // canvas of the screen catches the point.
    const auto hit = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const UIElement& element) { return Catches(element, screenPoint); });
    return hit == elements.rend() ? ElementInWorldAt(elements, screenPoint) : std::optional(*hit);
}

std::optional<UIElement> UIScene::ElementInWorldAt(std::span<const UIElement> elements, Vec2 screenPoint) {
    std::vector<UIElement> hits = ElementsInWorldAt(elements, screenPoint);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<UIElement> UIScene::ElementsInWorldAt(std::span<const UIElement> elements, Vec2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    struct Hit {
        float distance;
        const UIElement* element;
    };
    std::vector<Hit> hits;  // from the back to the front, as listed
    for (const UIElement& element : elements) {
        if (!element.context.inWorld || !element.catchesTouches) continue;
        const auto hit = element.rect->HitByRay(ray);
        if (hit && element.rect->LocalRect().Contains(hit->point)) hits.push_back({hit->distance, &element});
    }
    // The nearest first; of those on one surface, the later, which is drawn over the others.
    std::vector<UIElement> front;
    // Each round takes out the frontmost hit that is left. Being close is not transitive, so it
    // could not serve as the order of a sort. For distances 2.0005, 2.0 and 2.0008 in list order,
    // the third is taken first, as it lies within 0.001 of the nearest.
    while (!hits.empty()) {
        auto top = hits.end();
        float nearest = infinity;
        for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
            if (hit->distance > nearest + sameSurface) continue;
            top = hit;
            // Stays at the smallest distance even when a slightly farther hit is taken, so that a
            // row of close hits cannot creep away from the nearest.
            nearest = std::min(nearest, hit->distance);
        }
        front.push_back(*top->element);
        hits.erase(top);
    }
    return front;
}

std::vector<UIElement> UIScene::ElementsAt(Vec2 screenPoint) const {
    std::vector<UIElement> under;
    const std::vector<UIElement> elements = Elements();
    std::copy_if(elements.rbegin(), elements.rend(), std::back_inserter(under),
                 [&](const UIElement& element) { return Catches(element, screenPoint); });
    std::ranges::copy(ElementsInWorldAt(elements, screenPoint), std::back_inserter(under));
    return under;
}

void UIScene::DrawOverlay(Graphics& graphics) {
    if (!batch) batch = std::make_unique<Batch2D>();
    CollectAll(drawList);
    // These are drawn by DrawInWorld and would otherwise show a second time, flat on the screen.
    std::erase_if(drawList, [](const UIElement& element) { return element.context.inWorld; });
    batch->Begin(graphics);
    Draw(drawList);
    batch->End();
}

void UIScene::ListPartsInWorld(const RenderView& view, std::vector<float>& distances) {
    worldCanvases.clear();
    for (const Handle<Canvas>& canvas : canvases) {
        if (canvas && canvas->space == CanvasSpace::World && !IsInsideAnotherCanvas(*canvas)) {
            // The canvas and its distance are added together, because the part number given to
            // DrawInWorld is an index into this list.
            worldCanvases.push_back(canvas);
            distances.push_back(Distance(canvas->GetNode().Position(), view.eye));
        }
    }
}

void UIScene::DrawInWorld(Graphics& graphics, const RenderView& view, int pixelHeight, std::size_t part) {
    const Handle<Canvas> canvas = worldCanvases.at(part);
    // The list holds handles, and a canvas may have gone since it was listed.
    if (!canvas) return;
    drawList.clear();
    Collect(canvas->GetNode(), {.sortOrder = canvas->sortOrder}, drawList);
    // Stable, so that elements of equal order keep the order of the tree, in which children follow
    // their parent and are drawn over it.
    std::ranges::stable_sort(drawList, {}, [](const UIElement& element) { return element.context.sortOrder; });
    if (!batch) batch = std::make_unique<Batch2D>();
    batch->BeginInWorld(graphics, view, pixelHeight);
    Draw(drawList);
    batch->End();
}

void UIScene::Draw(std::span<const UIElement> elements) const {
    for (const UIElement& element : elements) {
        if (!element.graphic || element.context.tint.a < faintestVisible) continue;
        batch->SetClip(element.context.clip);
        batch->SetSpace(element.GetNode().WorldMatrix());
        batch->SetTint(element.context.tint);
        RunGuarded([&] { element.graphic->Draw(*batch); });
    }
}

void UIScene::OnPhase(Phase phase) {
    if (phase != Phase::Interface) return;
    // Comes before the events, so that presses are tested against rectangles laid out for the
    // present screen size.
    FollowScreenSize();
    pressesBegun.clear();
    for (const PointerEvent& event : Service<Input>().PointerEvents()) {
        event.kind == PointerEvent::Kind::Down ? BeginPress(event) : ContinuePress(event);
    }
}

void UIScene::CollectAll(std::vector<UIElement>& elements) const {
    elements.clear();
    for (const Handle<Canvas>& canvas : canvases) {
        if (canvas && !IsInsideAnotherCanvas(*canvas)) {
            Collect(canvas->GetNode(), {.sortOrder = canvas->sortOrder}, elements);
        }
    }
    const auto order = [](const UIElement& element) { return element.context.sortOrder; };
    if (!std::ranges::is_sorted(elements, {}, order)) std::ranges::stable_sort(elements, {}, order);
}

// The context is taken by value: what a node changes reaches its descendants but not its siblings.
void UIScene::Collect(const Node& node, UIContext context, std::vector<UIElement>& elements) {
    if (!node.IsActive()) return;

    UIElement element;
    const PointerHandler* handler = nullptr;
    for (const auto& component : node.Components()) {
        if (auto* rect = dynamic_cast<UIRect*>(component.get())) {
            element.rect = rect;
        } else if (auto* part = dynamic_cast<UIComponent*>(component.get())) {
            part->Influence(context);
            if (!part->IsEnabled()) continue;
            // The first enabled graphic and the first enabled handler stand for the node; later
            // ones do not replace them.
            if (!element.graphic) element.graphic = part->AsGraphic();
            if (!handler) handler = part->AsPointerHandler();
        }
    }
    if (!context.shown) return;

    // Stored only after the loop, so that every component's influence counts, whatever their order
    // on the node.
    element.context = context;
    // A handler catches touches even if it does not accept them. A slider that is not interactable
    // is thus not pressable, yet still keeps the press from what lies behind it.
    element.catchesTouches = context.takesTouches && (handler || (element.graphic && element.graphic->blocksTouches));
    element.pressable = context.takesTouches && handler && handler->Accepts(context);
    // A node without a rectangle is not listed itself, but its children are still visited with its
    // context.
    if (element.rect) elements.push_back(element);
    for (const Node* child : node.Children()) Collect(*child, context, elements);
}

void UIScene::FollowScreenSize() {
    // The exchange stores the new size and yields the old one, so the layout runs once for each
    // change.
    if (std::exchange(screenSize, ScreenSize()) == ScreenSize()) return;
    UIRect::LayOutBelow(World::Current().SceneRoot());
    UIRect::LayOutBelow(World::Current().KeptRoot());
}

void UIScene::BeginPress(const PointerEvent& event) {
    const std::optional<UIElement> element = ElementAt(event.position);
    if (!element) return;

    std::vector<Handle<PointerHandler>> handlers;
    element->GetNode().CollectInto(handlers);
    for (const Handle<PointerHandler>& handler : handlers) {
        // Asked anew before each call, since an earlier handler of the same press may have
        // disabled or destroyed this one.
        if (!handler || !handler->IsEnabled() || !handler->Accepts(element->context)) continue;
        // Recorded before the handler runs, so the press is already known whatever the handler
        // does.
        presses.push_back({event.id, handler});
        // Only the first handler to accept is noted; for the others of this press, the last entry
        // already bears the finger.
        if (pressesBegun.empty() || pressesBegun.back().finger != event.id) pressesBegun.push_back({event.id, handler});
        RunGuarded([&] { handler->OnPointerDown(event); });
    }
}

Handle<PointerHandler> UIScene::TakerOfPress(int finger) const {
    const auto taken = std::ranges::find(pressesBegun, finger, &Press::finger);
    return taken == pressesBegun.end() ? nullptr : taken->handler;
}

void UIScene::ContinuePress(const PointerEvent& event) {
    const bool lifted = event.kind == PointerEvent::Kind::Up;
    for (const Press& press : presses) {
        if (press.finger != event.id || !press.handler) continue;
        RunGuarded([&] { lifted ? press.handler->OnPointerUp(event) : press.handler->OnPointerDrag(event); });
    }
    // Removed only after the loop, so that every living handler of the finger gets the release and
    // the list does not shrink while it is walked.
    if (lifted) std::erase_if(presses, [&](const Press& press) { return press.finger == event.id; });
}
