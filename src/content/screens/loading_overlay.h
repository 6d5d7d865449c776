#pragma once

class Node;

/// The screen that covers scene changes: a tip, a progress bar and the "Start" button. It belongs in the first scene.
void AddLoadingOverlay(Node& scene);
