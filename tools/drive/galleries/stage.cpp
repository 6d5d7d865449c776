/*
 * Runs the pages of a gallery: one camera, one set of light rigs and one page of content at a
 * time. AddStage wires the component up, which shows the first page on waking and then answers the
 * keys each frame. Turning a page moves the camera, destroys the old content and builds the new
 * from its template, so a page starts afresh whenever it comes round.
 */
#include "drive/galleries/stage.h"

#include "content/data/game_data.h"
#include "content/fortress/hero.h"
#include "content/models/light_rigs.h"
#include "engine/input/input.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"

namespace {

std::optional<int> PressedAmong(std::initializer_list<Key> keys) {
    const auto pressed = std::ranges::find_if(keys, [](Key key) { return Service<Input>().WasPressed(key); });
    return pressed == keys.end() ? std::nullopt : std::optional<int>(pressed - keys.begin());
}

class Stage final : public Component {
public:
    Handle<Camera> camera;
    std::vector<Handle<Node>> lightRigs;
    std::vector<StagePage> pages;

protected:
    // The camera must be set and `pages` must hold an entry by now, since ShowPage reads both
    // without checking.
    void OnWake() override { ShowPage(); }

    void OnFrame() override {
        if (Service<Input>().WasPressed(Key::Space)) {
            // The remainder wraps the last page round to the first.
            pageIndex = (pageIndex + 1) % pages.size();
            ShowPage();
        }
        if (const auto hour = PressedAmong({Key::F1, Key::F2, Key::F3, Key::F4})) {
            for (int i = 0; i < std::ssize(lightRigs); ++i) lightRigs[i]->SetActive(i == *hour);
        }
        if (const auto tier = PressedAmong({Key::Digit0, Key::Digit1, Key::Digit2})) {
            Data().settings.graphics.SetValue(*tier);
        }
    }

private:
    void ShowPage() {
        const auto& [view, build] = pages[pageIndex];
        camera->GetNode().SetPose(view.eye, LookRotation(view.target - view.eye));
        camera->fieldOfView = view.fieldOfView;
        // Nothing is shown yet on the first call. Later the old page goes at once, before the new
        // one is built, so the two never stand together.
        if (shown) shown->DestroyNow();
        shown = GetNode().Instantiate("Page", build);
    }

    std::size_t pageIndex = 0;
    Handle<Node> shown;
};

}  // namespace

StageView StageView::Behind(const HeroView& hero) {
    return {hero.offset, axis::forward * hero.lookAhead, hero.fieldOfView};
}

void AddStage(Node& scene, std::vector<StagePage> pages) {
    Node& camera = scene.AddChild("Camera");
    auto& stage = scene.AddChild("Stage").Add<Stage>();
    stage.camera = camera.Add<Camera>();
    stage.lightRigs = AddLightRigs(scene);
    stage.pages = std::move(pages);
    // This is the same setting that the digit keys write to, so the manager and the keys share one
    // value.
    camera.Add<GraphicManager>().graphicSO = &Data().settings.graphics;
}

Atmosphere& AddDesertHaze(Node& node, float fogDensity) {
    auto& air = node.Add<Atmosphere>();
    air.fogMode = FogMode::Exponential;
    air.fogDensity = fogDensity;
    air.fogColor = Rgb(0xf1dfc8);
    air.skyColor = Rgb(0x8fbce8);
    air.ambientSky = Rgb(0x9aa2c8);
    air.ambientGround = Rgb(0xc0a48c);
    return air;
}
