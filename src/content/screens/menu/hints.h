#pragma once

class Node;
struct MenuPage;

/// A hand that leads a new player to the first battle, and then to the upgrades, the tasks and the daily mission.
/// It stands in the way of nothing.
void AddMenuHints(Node& scene, const MenuPage& page);
