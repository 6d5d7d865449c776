#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/input/key.h"
#include "engine/platform/screen_fit.h"

class World;

/// The desktop window with its OpenGL ES 3.0 context, and the source of the player's input.
class DesktopWindow {
public:
    /// Throws when there is no display or no usable GL. With no size, it takes the usual one, or less on a low display.
    DesktopWindow(const std::string& title, std::optional<PixelSize> size);
    ~DesktopWindow();

    /// Four bytes a pixel, the top row first.
    void SetIcon(PixelSize size, std::span<const std::byte> rgba);

    /// Hands the world what has happened since the last call: input, focus, pause, the screen's size, and a request to
    /// quit (the close button, SIGINT or SIGTERM). While the window is minimised, it does not return.
    void PumpEvents(World& world);
    ScreenFit Fit() const;

    /// Shows the frame, and sleeps until the display wants the next.
    void Present();
    /// Shows the frame at once, for a program that measures how fast frames can come.
    void Swap();

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
};

/// From one of SDL's key names, such as "A", "Left" or "Space".
std::optional<Key> KeyNamed(const std::string& name);

/// For a player who may have started the game with no terminal to read. It waits until the box is closed, and shows
/// nothing where there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

/// Tells the world that the player has left the game or come back to it. Leaving lets go of every finger and key.
void ChangeFocus(World& world, bool focused);
