#pragma once

class Node;

/// A band across the top of every screen, shown while progress cannot be saved. It belongs in the first scene.
void AddSaveNotice(Node& scene);
