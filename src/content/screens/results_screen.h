#pragma once

class Node;
class UIEnd;
struct ModeData;

enum class ResultsFor { Fortress, Bottles };

/// Hidden until the round shows it. Its coins need the scene's reward layer. Its reminders count the upgrades and
/// tasks of `mode`.
UIEnd& AddResultsScreen(Node& scene, ModeData& mode, ResultsFor stage);
