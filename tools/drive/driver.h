#pragma once

#include "app/game.h"
#include "drive/frame_stats.h"
#include "drive/temporary_folder.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_queue.h"
#include "engine/ui/ui_scene.h"
#include "foundation/save/game_level_settings_so.h"

struct DriverSettings {
    std::string dataFolder;  // empty: a new temporary one
    std::uint64_t seed = 1;
    PixelSize size;
    DateTime utc = ManualTimeSource().calendarStart;
    bool render = true;   // off: only screenshots are drawn
    bool window = false;  // on: draws into a window on the display, and shows each frame at once
    int framesPerDraw = 1;
};

/// Holds the real game like a phone in the hand: runs its frames, touches it, turns it and looks at it.
/// What cannot be done throws `std::runtime_error`. A node is named by its name, or by the end of its path.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    static constexpr double patience = 600;  // seconds of game time that `RunUntil` waits

    /// Launches the game and runs its first frame.
    explicit Driver(DriverSettings settings);
    /// Quits the game normally.
    ~Driver();

    /// For those who watch the game while something else plays it.
    std::function<void()> afterFrame;

    World& GetWorld() { return game.world; }
    std::uint64_t Seed() const { return settings.seed; }
    const std::string& CacheFolder() const { return scratch.Path(); }

    void RunFrame();
    void Wait(double seconds);
    void RunUntil(const std::function<bool()>& condition, std::string_view what);
    void WaitForScene(std::string_view name);
    /// Something that takes presses must also be uncovered, so that a tap can follow.
    void WaitUntilVisible(std::string_view node);

    void Load(std::string_view scene);
    /// Goes straight to a mode's briefing.
    void Start(GameType mode, GameDifficultyType difficulty);

    // The game sees these in its next frame.
    void Touch(PointerEvent::Kind kind, Vec2 point, int finger = 0);
    void SetKey(Key key, bool down);
    /// Degrees a second, positive to the right, until it is set again.
    void SetTurnRate(float rate) { turnRate = rate; }
    /// Moves the mouse with its right button held, by screen units to the right.
    void DragToTurn(float units) { Service<Input>().PushTurningDrag({units, 0}); }

    /// Presses and releases at the node's centre, a frame each.
    void Tap(std::string_view node);
    void Turn(float degrees, double seconds);
    /// A drag with the right button, evenly over whole frames.
    void Drag(float units, double seconds);
    void SetFocus(bool focused);
    void MoveCalendar(double seconds) { clock.MoveCalendar(seconds); }

    /// From the back to the front.
    std::vector<UIElement> VisibleElements();
    /// The frontmost of that name.
    std::optional<UIElement> FindVisible(std::string_view node);
    /// Where a finger can reach a visible node of that name.
    std::optional<Vec2> FindTouchPoint(std::string_view node);
    /// A press at its centre would not go to something else.
    bool IsUncovered(const UIElement& element);

    /// Of the names and transforms of all active nodes.
    std::uint64_t StateHash();
    /// All of the window.
    Bitmap Screenshot();
    /// The screen alone, as the game captures it to share.
    Bitmap ScreenPicture();
    FrameStats TakeStats();
    /// Waits for the pixels of the frames handed over, and counts the wait in the last frame's time.
    void FinishDrawing();

private:
    void SeedMode(std::string_view scene) const;
    void StartDrawing();
    void DrawFrame();
    void DismissLoadingOverlay();

    const DriverSettings settings;
    const ScreenFit fit;
    TemporaryFolder scratch;
    ManualTimeSource clock;
    std::optional<OffscreenSurface> surface;
    std::optional<DesktopWindow> window;
    Game game;
    std::optional<FrameQueue> frames;  // while drawing

    float turnRate = 0;
    FrameStats stats;
};
