#pragma once

#include <vector>

#include "content/ui/windows.h"

// The windows that every mode has in the menu, each built from a table of that mode's.

class DailyTaskSO;
class IntSO;
class MainMenuManager;
class UpgradeElementSO;

/// A picture and a sentence or two.
struct Advice {
    Sprite icon;
    const char* text;
};

struct UpgradeListing {
    const char* nodeName;
    Sprite icon;
    const char* title;
    UpgradeElementSO& track;
    const char* unit = "";  // of its values, if they have one
};

struct RecordListing {
    Sprite icon;
    const char* title;
    const IntSO& best;
    const char* unit = "";
};

UIWindowPopUp& AddTaskWindow(Node& parent, DailyTaskSO& pool);
/// `badge` is the menu's count of the upgrades that can be afforded.
UIWindowPopUp& AddUpgradeWindow(Node& parent, MainMenuManager& menu, Label& badge,
                                std::initializer_list<UpgradeListing> upgrades);
UIWindowPopUp& AddRecordWindow(Node& parent, MainMenuManager& menu, std::initializer_list<RecordListing> records);
/// The same window for records that tell themselves in a whole line each: a row for every icon, whose empty label
/// `lines` receives, for a component of the mode's that writes them each time the window opens.
Window AddRecordLinesWindow(Node& parent, MainMenuManager& menu, std::initializer_list<Sprite> icons,
                            std::vector<Handle<Label>>& lines);
UIWindowPopUp& AddGuideWindow(Node& parent, MainMenuManager& menu, std::initializer_list<Advice> guide);

void AddAdvice(Node& parent, const Placement& placement, const Advice& advice);
