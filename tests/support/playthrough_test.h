#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

/// The real game on a data folder of its own, to be played by input. An error in the log fails the test, and so does
/// anything that the driver cannot do.
class PlaythroughTest : public testing::Test {
protected:
    ~PlaythroughTest() override;

    /// Starts the game, after quitting the run before. The calendar goes on from where that run left it.
    void Launch();
    void Quit();

    /// Runs driver commands, one a line. Throws at the first that fails.
    void Play(std::string_view script);
    /// Opens the shop from the main menu, pays out its hidden gesture's gift and closes it again.
    void TakeTheGift();

    bool IsVisible(std::string_view node) { return driver->FindVisible(node).has_value(); }
    /// Without its enemies' templates, the tank's road stays empty and a run never ends. Once the game runs.
    static bool HasTheRoadsEnemies();
    /// Of the first label on or below a visible node.
    std::string TextOf(std::string_view node);
    /// Fails for every visible label that overflows or lacks a glyph.
    void ExpectLabelsFit();

    LogCapture log;
    TemporaryFolder dataFolder;
    DriverSettings settings{.dataFolder = dataFolder.Path(), .render = false};
    std::optional<Driver> driver;
};
