/*
 * Opens an SDL window with an OpenGL ES context, feeds its events to the input service and the
 * world, and paces the frames. `PumpEvents` handles the waiting events, then reads the gyroscope
 * and updates the world's screen size; `Present` swaps the buffers and sleeps if the display did
 * not hold the frame back. The left mouse button acts as a finger and the right one as a turn of
 * the phone, so the two share a record of how far the cursor was moved by turning.
 */
#include "engine/platform/desktop_window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/gyroscope.h"
#include "engine/platform/loaded_libraries.h"
#include "engine/scene/world.h"

namespace {

using Kind = PointerEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// Finger ids are cut to 0 to 65535, so the mouse can never be taken for one.
constexpr int mouseId = -1;
constexpr float mouseSlop = 3;  // window pixels that a click may drift and still stand still

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The release function is part of the type, so the owner needs to store nothing but the pointer.
template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
        // SDL falls back on a driver that shows nothing, where a player would wait for a window for ever.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment was asked for, so a run without a display remains
        // possible.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("There is no display to open a window on.");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

PixelSize UsualSize() {
    constexpr float shareOfDisplay = 0.92f;
    const PixelSize usual;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return usual;
    // A usable height of 1000 allows a window at most 920 high. The width then follows in
    // proportion, multiplied before it is divided so that the whole numbers lose little.
    const int height = std::min(usual.height, RoundToInt(display.h * shareOfDisplay));
    return {height * usual.width / usual.height, height};
}

// Null when there is no gyroscope, which `ReadGyroscope` takes as nothing to report.
SDL_Sensor* OpenGyroscope() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) return SDL_SensorOpen(i);
    }
    return nullptr;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the sensor
// and the context go before the window, and the video subsystem goes last.
struct DesktopWindow::Backend {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    Owned<SDL_Sensor, SDL_SensorClose> gyroscope;

    std::optional<Vec2> stillPress;  // where the mouse went down, until it has really moved
    Vec2 turnedBy;                   // window pixels that the right button's drag has moved the cursor since then
    bool focused = true;
    bool minimised = false;
    SteadyClock::time_point nextFrame;

    void Handle(const SDL_Event& event, World& world, const ScreenFit& fit) {
        switch (event.type) {
            case SDL_QUIT: return world.RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window.event, world);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_MOUSEBUTTONDOWN: return HandleButton(Kind::Down, event.button, fit);
            case SDL_MOUSEBUTTONUP: return HandleButton(Kind::Up, event.button, fit);
            case SDL_MOUSEMOTION: return HandleMotion(event.motion, fit);
            case SDL_FINGERDOWN: return HandleFinger(Kind::Down, event.tfinger, fit);
            case SDL_FINGERMOTION: return HandleFinger(Kind::Move, event.tfinger, fit);
            case SDL_FINGERUP: return HandleFinger(Kind::Up, event.tfinger, fit);
            default: return;
        }
    }

    void HandleWindow(int change, World& world) {
        switch (change) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true, world);
            case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false, world);
            // The loss of focus may also arrive as an event of its own; `SetFocused` lets only the
            // first of the two through.
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return SetFocused(false, world);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: minimised = false; return;
            default: return;
        }
    }

    void SetFocused(bool now, World& world) {
        if (std::exchange(focused, now) != now) ChangeFocus(world, now);
    }

    static void HandleKey(const SDL_KeyboardEvent& key) {
        // A held key repeats its down event, which would look like new presses. Keys are SDL
        // scancodes by value, as in `KeyNamed`.
        if (!key.repeat) Service<Input>().Push(static_cast<Key>(key.keysym.scancode), key.state == SDL_PRESSED);
    }

    static void HandleFinger(Kind kind, const SDL_TouchFingerEvent& finger, const ScreenFit& fit) {
        // SDL gives fingers as shares of the window already, while the mouse comes in window
        // pixels and has to be divided by its size.
        Service<Input>().Push({kind, static_cast<int>(finger.fingerId & 0xffff), fit.ToScreen({finger.x, finger.y})});
    }

    void HandleButton(Kind kind, const SDL_MouseButtonEvent& button, const ScreenFit& fit) {
        if (button.button == SDL_BUTTON_LEFT) {
            // Each press starts where the cursor really is. If it goes down at 100 and a right
            // drag then moves the cursor to 130, the finger is still reported at 100.
            if (kind == Kind::Down) turnedBy = {};
            HandleMouse(kind, Vec2{button.x, button.y} - turnedBy, fit);
        }
        // A drag that leaves the window still turns.
        if (button.button == SDL_BUTTON_RIGHT) SDL_CaptureMouse(kind == Kind::Down ? SDL_TRUE : SDL_FALSE);
    }

    /// A drag with the right button turns as the phone would, and so leaves the finger of the left button where it
    /// is: a shot aimed by turning still fires.
    void HandleMotion(const SDL_MouseMotionEvent& motion, const ScreenFit& fit) {
        if (motion.state & SDL_BUTTON_RMASK) {
            const Vec2 travel{motion.xrel, motion.yrel};
            const Vec2 to{motion.x, motion.y};
            const Vec2 size = WindowSize();
            // Taking the difference of two mapped points cancels any offset in the mapping and
            // leaves just the travel.
            Service<Input>().PushTurningDrag(fit.ToScreen(to / size) - fit.ToScreen((to - travel) / size));
            // This must come before the move below, which would otherwise drag the finger along
            // with the turn.
            turnedBy += travel;
        }
        HandleMouse(Kind::Move, Vec2{motion.x, motion.y} - turnedBy, fit);
    }

    void HandleMouse(Kind kind, Vec2 position, const ScreenFit& fit) {
        if (kind == Kind::Down) stillPress = position;
        // Once the mouse has gone 3 pixels from the press it is followed exactly, even if it comes
        // back. Until then a release counts at the point of the press: down at 200 and up at 202
        // reports 200 both times.
        if (stillPress && Distance(position, *stillPress) >= mouseSlop) stillPress.reset();
        if (stillPress && kind == Kind::Move) return;

        Service<Input>().Push({kind, mouseId, fit.ToScreen(stillPress.value_or(position) / WindowSize())});
    }

    // In the units of the mouse events, which on a dense display are not the drawable's pixels
    // that `Fit` uses.
    Vec2 WindowSize() const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {width, height};
    }

    void ReadGyroscope() const {
        Vec3 rate;
        // SDL writes three floats from `x` on, so the vector's parts must lie next to each other
        // in memory.
        if (gyroscope && SDL_SensorGetData(gyroscope.get(), &rate.x, 3) == 0) Service<Gyroscope>().Report(rate);
    }

    SteadyClock::duration FramePeriod() const {
        constexpr int usualRate = 60;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // SDL gives a rate of 0 when it does not know it, and the mode stays zeroed if the query
        // fails; both fall back on 60.
        return SteadyClock::duration(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate);
    }
};

DesktopWindow::DesktopWindow(const std::string& title, std::optional<PixelSize> size) {
    // The hints come before the backend, which starts the video subsystem. Without the first, a
    // touch would arrive a second time as a mouse click. The second lets the click that focuses
    // the window count as a press too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    backend = std::make_unique<Backend>();

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = size ? *size : UsualSize();
    backend->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window no context is tried, so one check catches both failures while SDL still
    // holds the reason.
    if (backend->window) backend->context.reset(SDL_GL_CreateContext(backend->window.get()));
    if (!backend->context) Fail("OpenGL ES 3.0 is not available");
    PinLoadedLibraries();

    // This applies to the current context, so it has to follow the context's creation.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would swallow the keys
    backend->gyroscope.reset(OpenGyroscope());
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::SetIcon(PixelSize size, std::span<const std::byte> rgba) {
    // The surface borrows the pixels, hence the cast, and they must outlive it. Rows are packed
    // without gaps: an icon of 16 by 16 needs 1024 bytes.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::byte*>(rgba.data()), size.width, size.height, 32, size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (icon) SDL_SetWindowIcon(backend->window.get(), icon.get());
}

void DesktopWindow::PumpEvents(World& world) {
    constexpr int signalCheckMs = 200;
    SDL_Event event;
    do {
        // While minimised, the loop stays here and no frames run. Waiting with a null event leaves
        // the event in the queue for the poll below, and the timeout lets a quit requested by
        // other means be noticed.
        if (backend->minimised) SDL_WaitEventTimeout(nullptr, signalCheckMs);
        while (SDL_PollEvent(&event)) backend->Handle(event, world, Fit());
    } while (backend->minimised && !world.IsQuitRequested());
    backend->ReadGyroscope();
    // Read after the events, so that a resize among them already counts for this frame.
    world.screenSize = Fit().screenSize;
}

ScreenFit DesktopWindow::Fit() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(backend->window.get(), &size.width, &size.height);
    return ScreenFit(size);
}

void DesktopWindow::Present() {
    Swap();

    // Many drivers promise to wait for the display and do not. Where one does, this deadline has already passed: it
    // is a little short, so that the two never fight.
    const auto period = backend->FramePeriod() * 99 / 100;
    std::this_thread::sleep_until(backend->nextFrame);
    // At 60 Hz the period is about 16.5 ms. A frame due at 100 but presented at 130 puts the next
    // deadline at 130, not 116.5, so a delay is not made up by a burst of short frames.
    backend->nextFrame = std::max(backend->nextFrame + period, SteadyClock::now());
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(backend->window.get());
}

std::optional<Key> KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<Key>(code));
}

void ChangeFocus(World& world, bool focused) {
    // Keys let go while another window has the focus send no event here, so they would seem held
    // for ever. Releasing them first also means that the world's listeners find the input at rest.
    if (!focused) world.Service<Input>().ReleaseAll();
    world.NotifyFocus(focused);
    world.NotifyPause(!focused);
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The box has no parent window, so it can also report that the window could not be opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}
