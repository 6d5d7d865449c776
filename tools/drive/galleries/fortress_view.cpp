/*
 * Sets up a ready view for a scene: ground, camera, light rigs and the keys that switch them. The
 * key component polls the input once a frame and turns a pressed key into its place in a list.
 * That place is used directly as the graphics tier or the index of a light rig, so the order of
 * the keys matters.
 */
#include "drive/galleries/fortress_view.h"

#include "content/data/game_data.h"
#include "content/models/ground.h"
#include "content/models/light_rigs.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"

namespace {

class ViewKeys final : public Component {
public:
    std::vector<Handle<Node>> lightRigs;

protected:
    void OnFrame() override {
        if (const auto tier = PressedAmong({Key::Digit0, Key::Digit1, Key::Digit2})) {
            Data().settings.graphics.SetValue(*tier);
        }
        if (const auto hour = PressedAmong({Key::F1, Key::F2, Key::F3, Key::F4})) {
            for (int i = 0; i < std::ssize(lightRigs); ++i) lightRigs[i]->SetActive(i == *hour);
        }
    }

private:
    // F3 gives 2, for example. If several keys go down in one frame, the first in the list wins;
    // if none does, the result is empty and the caller changes nothing.
    static std::optional<int> PressedAmong(std::initializer_list<Key> keys) {
        const auto pressed = std::ranges::find_if(keys, [](Key key) { return Service<Input>().WasPressed(key); });
        return pressed == keys.end() ? std::nullopt : std::optional<int>(pressed - keys.begin());
    }
};

}  // namespace

Camera& AddFortressView(Node& scene) {
    scene.Instantiate("Ground", BuildGround);
    Node& view = scene.AddChild("Camera", {0, 15, -9});
    view.LookAt({0, 0, 12});
    auto& camera = view.Add<Camera>();
    view.Add<GraphicManager>().graphicSO = &Data().settings.graphics;
    view.Add<ViewKeys>().lightRigs = AddLightRigs(scene);
    return camera;
}
