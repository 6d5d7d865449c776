#pragma once

class MainMenuManager;
class Node;
class UIWindowPopUp;

/// Tells where coins come from. Its heap of coins takes the hidden gesture.
UIWindowPopUp& AddShopWindow(Node& parent, MainMenuManager& menu);
