#pragma once

class Canvas;
class Node;
class UIEnd;
struct ModeData;

/// The tank's screen gives a second name where the others give the years, and frames its report.
enum class ResultsFor { Fortress, Bottles, Tank };

/// Hidden until the round shows it. Its coins need the scene's reward layer. Its reminders count the upgrades and
/// tasks of `mode`.
UIEnd& AddResultsScreen(Node& scene, ModeData& mode, ResultsFor stage);
/// A hidden canvas for the results screen of a mode, which adds its own kind of screen to the canvas's node.
Canvas& AddResultsCanvas(Node& scene);
/// Builds the screen around `results`, which stands on the node of a canvas from `AddResultsCanvas`.
void FurnishResultsScreen(UIEnd& results, ModeData& mode, ResultsFor stage);
