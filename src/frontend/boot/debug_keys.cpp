/*
 * Polls the input each frame: one component shows its node for as long as something is held, the
 * other loads a scene on a key press.
 */
#include "frontend/boot/debug_keys.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

void InterfaceManager::OnFrame() {
    InfoText->SetActive(Service<Input>().IsAnythingHeld());
}

void SceneSwitchManager::OnFrame() {
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::Digit1)) World::Current().scenes.Load(Scene1);
    if (input.WasPressed(Key::Digit2)) World::Current().scenes.Load(Scene2);
}
