/*
 * Runs the game frame by frame on a clock of its own, which moves by a fixed step however long the
 * work takes. Waiting, tapping, turning and loading all come down to RunFrame, which advances the
 * clock, reports the turn rate, steps the world, draws if asked to, and records the cost. Touches
 * and keys are only queued, so they need a frame after them to take effect. What cannot be done is
 * thrown as a runtime_error through Fail.
 */
#include "drive/driver.h"

#include "app/graphics_capture.h"
#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "drive/galleries/galleries.h"
#include "drive/modes/driven_mode.h"
#include "engine/audio/audio.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/gyroscope.h"
#include "engine/platform/haptics.h"
#include "engine/render/graphics.h"
#include "frontend/boot/ui_loading.h"

namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Accepts a node's name or the end of its path, in whole segments. For the path "Panel/Start",
// both "Start" and "Panel/Start" match, but "el/Start" does not, as "/Panel/Start" does not end
// with "/el/Start". The first test spares most nodes the building of a path.
bool IsNamed(const Node& node, std::string_view name) {
    if (!name.ends_with(node.name)) return false;
    return name.size() == node.name.size() || ('/' + node.Path()).ends_with(fmt::format("/{}", name));
}

// Real time, for measuring only; waits and deadlines go by the game's clock.
double WallMilliseconds() {
    return SystemTimeSource().Seconds() * 1000;
}

}  // namespace

Driver::Driver(DriverSettings chosen)
    : settings(std::move(chosen)),
      fit(settings.size),
      game(clock, settings.seed,
           {.dataFolder = settings.dataFolder.empty() ? scratch / "data" : settings.dataFolder,
            .cacheFolder = scratch.Path(),
            .opensLinks = false}) {
    clock.calendarStart = settings.utc;
    game.world.screenSize = fit.screenSize;
    // A picture asked for by the game itself also works with `render` off, since ScreenPicture
    // starts the drawing when needed.
    game.world.Provide<ScreenCapture, GraphicsCapture>([this] { return ScreenPicture(); });
    Service<Audio>().played.Start();
    Service<Haptics>().played.Start();
    RegisterGalleries(game.world.scenes);
    game.world.scenes.Loaded.Subscribe([this](const std::string& scene) { SeedMode(scene); });
    if (settings.render) StartDrawing();
    RunFrame();
}

// Runs before the members are destroyed, so the world is still whole when it hears of the end.
Driver::~Driver() {
    game.world.NotifyQuit();
}

// Called after each scene load with the same seed. Modes without a `seed` function are passed
// over.
void Driver::SeedMode(std::string_view scene) const {
    for (const DrivenMode& mode : DrivenModes()) {
        if (mode.scene == scene && mode.seed) mode.seed(settings.seed);
    }
}

void Driver::StartDrawing() {
    // With `render` off, drawing starts at the first screenshot or capture; further calls end
    // here.
    if (surface || window) return;
    if (settings.window) {
        window.emplace("Tulvarin", settings.size);
    } else {
        surface.emplace(settings.size);
    }
    game.StartDrawing(fit);
    frames.emplace();
}

void Driver::RunFrame() {
    clock.Advance(frameSeconds);
    // Reported on each frame, zero included, so a turn ends on the frame after the rate is reset.
    // Degrees to the right become negative radians: 90 a second is about -1.57.
    Service<Gyroscope>().Report({0, 0, -turnRate * degToRad});

    struct {
        double milliseconds = 0;
        std::uint64_t allocations = 0;
    } drawing;
    const double start = WallMilliseconds();
    const std::uint64_t allocationsBefore = allocationCount;
    game.world.Step([this, &drawing] {
        // First holds the readings at the start of drawing, then, two lines on, the differences.
        // This lets the drawing be taken out of the simulation's share: a step of 10 ms with 6 ms
        // of drawing gives 10 in `frameMs` and 4 in `simMs`.
        drawing = {WallMilliseconds(), allocationCount};
        // With `framesPerDraw` at 3, only frames whose number divides by 3 are drawn; the others
        // are still simulated.
        if (settings.render && Time().Frame() % settings.framesPerDraw == 0) DrawFrame();
        drawing = {WallMilliseconds() - drawing.milliseconds, allocationCount - drawing.allocations};
    });
    const double whole = WallMilliseconds() - start;
    stats.allocations += allocationCount - allocationsBefore - drawing.allocations;
    stats.frameMs.push_back(whole);
    stats.simMs.push_back(whole - drawing.milliseconds);
    // Comes after the measuring, so its cost is not in the stats.
    if (afterFrame) afterFrame();
}

void Driver::DrawFrame() {
    game.Draw(fit);
    if (window) {
        window->Swap();
    } else {
        frames->Submit();
    }
    const DrawStats& drawn = Service<Graphics>().stats;
    stats.peakDraws = std::max(stats.peakDraws, drawn.draws);
    stats.peakTriangles = std::max(stats.peakTriangles, drawn.triangles);
}

FrameStats Driver::TakeStats() {
    // Must come before the exchange, so that the time spent on outstanding drawing still counts in
    // the stats handed out.
    FinishDrawing();
    return std::exchange(stats, {});
}

void Driver::FinishDrawing() {
    const double start = WallMilliseconds();
    // Drains even if no frame was recorded, but then adds no time, as `back()` needs a frame to
    // add to. Only `frameMs` grows; the simulation had no part in this wait.
    if (frames && frames->Drain() && !stats.frameMs.empty()) stats.frameMs.back() += WallMilliseconds() - start;
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) RunFrame();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    // The deadline is in game time, so a slow machine does not cause a timeout. The condition is
    // tested before each frame: one that already holds costs no frame, and one met on the last
    // frame still counts.
    for (const double deadline = clock.Seconds() + patience; !condition(); RunFrame()) {
        if (clock.Seconds() >= deadline) Fail("Waited {} s in vain for {}.", patience, what);
    }
}

void Driver::WaitForScene(std::string_view name) {
    // A misspelled name fails at once instead of after the full wait.
    if (!game.world.scenes.Exists(name)) Fail("There is no scene named \"{}\".", name);
    RunUntil([&] { return game.world.scenes.ActiveName() == name; }, fmt::format("the scene \"{}\"", name));
}

void Driver::WaitUntilVisible(std::string_view node) {
    // Something pressable counts as showing only when it can be touched, so that a tap right after
    // the wait finds its point. Anything else need only be visible.
    const auto shows = [&] {
        const auto element = FindVisible(node);
        return element && (!element->pressable || FindTouchPoint(node));
    };
    RunUntil(shows, fmt::format("\"{}\" to show", node));
}

/// The overlay outlasts scenes, and would wait for ever on a load that was dropped.
void Driver::DismissLoadingOverlay() {
    const Handle<UILoading> overlay = UILoading::Instance;
    if (!overlay) return;
    RunUntil([&] { return !overlay->IsBusy() || overlay->loadingButtonPanel->IsActive(); }, "the loading to end");
    overlay->ClickOnStart();
}

void Driver::Load(std::string_view scene) {
    if (!game.world.scenes.Exists(scene)) Fail("There is no scene named \"{}\".", scene);
    DismissLoadingOverlay();
    // The time scale belongs to the world, not to the scene, so a pause could otherwise carry over
    // into the new one.
    game.world.time.scale = 1;
    game.world.scenes.Load(scene);
    RunFrame();
}

void Driver::Start(GameType mode, GameDifficultyType difficulty) {
    const DrivenMode* driven = DrivenModeOf(mode);
    if (!driven) Fail("{} cannot be played.", NameOf(mode));
    // Set before the load, which already runs a frame. Start returns with "Continue" showing but
    // not yet tapped.
    Data().levelSettings = {mode, difficulty};
    Load(driven->scene);
    WaitUntilVisible("Continue");
}

void Driver::Touch(PointerEvent::Kind kind, Vec2 point, int finger) {
    Service<Input>().Push({kind, finger, point});
}

void Driver::SetKey(Key key, bool down) {
    Service<Input>().Push(key, down);
}

void Driver::Tap(std::string_view node) {
    const auto point = FindTouchPoint(node);
    if (!point) {
        // There is no point to touch, so find out why, to name the covering node if there is one.
        // Fail does not return.
        const auto element = FindVisible(node);
        const auto cover = element ? Service<UIScene>().ElementAt(element->rect->ScreenRect().Center()) : std::nullopt;
        if (cover) Fail("\"{}\" is covered by \"{}\".", node, cover->GetNode().Path());
        Fail("\"{}\" is not visible.", node);
    }
    constexpr int tappingFinger = 1000;  // none that a script may be holding down
    // Down and up each get a frame of their own, so the press lasts from one frame to the next.
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        Touch(kind, *point, tappingFinger);
        RunFrame();
    }
}

void Driver::Turn(float degrees, double seconds) {
    // The rate is derived from the rounded time, so the whole angle is covered even when `seconds`
    // is no multiple of a frame. Zero seconds become one frame, which also avoids dividing by
    // zero.
    const double wholeFrames = std::max(1, RoundToInt(seconds / frameSeconds)) * frameSeconds;
    SetTurnRate(static_cast<float>(degrees / wholeFrames));
    Wait(wholeFrames);
    SetTurnRate(0);
}

void Driver::Drag(float units, double seconds) {
    const int frames = std::max(1, RoundToInt(seconds / frameSeconds));
    for (int frame = 0; frame < frames; ++frame) {
        // Equal shares: 300 units over 30 frames move 10 on each.
        DragToTurn(units / static_cast<float>(frames));
        RunFrame();
    }
}

void Driver::SetFocus(bool focused) {
    ChangeFocus(game.world, focused);
}

std::vector<UIElement> Driver::VisibleElements() {
    auto elements = Service<UIScene>().Elements();
    std::erase_if(elements, [](const UIElement& element) { return !element.IsVisible(); });
    return elements;
}

std::optional<UIElement> Driver::FindVisible(std::string_view node) {
    std::optional<UIElement> found;
    for (const UIElement& element : Service<UIScene>().Elements()) {
        // If several visible elements match, the last in the list is returned.
        if (IsNamed(element.GetNode(), node) && element.IsVisible()) found = element;
    }
    return found;
}

std::optional<Vec2> Driver::FindTouchPoint(std::string_view node) {
    std::optional<UIElement> best;
    for (const UIElement& element : Service<UIScene>().Elements()) {
        if (!IsNamed(element.GetNode(), node) || !element.IsVisible() || !IsUncovered(element)) continue;
        // A pressable element beats one that is not, whatever their order; between two of the same
        // sort the later wins.
        if (!best || element.pressable || !best->pressable) best = element;
    }
    return best ? std::optional(best->rect->ScreenRect().Center()) : std::nullopt;
}

bool Driver::IsUncovered(const UIElement& element) {
    const Vec2 center = element.rect->ScreenRect().Center();
    // An element whose center is off the screen cannot be touched there, so it counts as covered.
    if (!Rect{{}, ScreenSize()}.Contains(center)) return false;
    const auto top = Service<UIScene>().ElementAt(center);
    if (!top) return true;
    const Node& node = element.GetNode();
    // A pressable element must itself be on top. For others, a parent or child on top is no cover:
    // a label inside a button still counts as uncovered though the button takes the touch.
    return element.pressable ? &top->GetNode() == &node
                             : top->GetNode().IsWithin(node) || node.IsWithin(top->GetNode());
}

// Covers the names and world matrices of the active nodes, in the order visited. Matrices are
// hashed by their bytes, so the smallest difference in a position changes the result, while a
// change in, say, the coins alone does not.
std::uint64_t Driver::StateHash() {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    const auto mix = [&](std::span<const std::byte> bytes) {
        for (std::byte byte : bytes) hash = (hash ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    };
    game.world.VisitActive([&](const Node& node) {
        mix(std::as_bytes(std::span(node.name)));
        mix(std::as_bytes(std::span(&node.WorldMatrix(), 1)));
    });
    return hash;
}

Bitmap Driver::Screenshot() {
    StartDrawing();
    return Service<Graphics>().CaptureWindow();
}

Bitmap Driver::ScreenPicture() {
    StartDrawing();
    return Service<Graphics>().Capture();
}
