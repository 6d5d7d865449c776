#pragma once

class Node;
class UIEnd;

enum class ResultsFor { Fortress, Bottles };

/// Hidden until the round shows it. Its coins need the scene's reward layer.
UIEnd& AddResultsScreen(Node& scene, ResultsFor stage);
