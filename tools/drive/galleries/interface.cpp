/*
 * Lays out one page of interface samples: a panel of letterings and bars, then buttons, then the
 * drawings of three asset folders. One Rows object is passed by reference through the helpers, and
 * each call to Next takes a further row from it. The order of the calls therefore decides the
 * order of the rows.
 */
#include <algorithm>
#include <filesystem>

#include "content/texts/menu_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/coins.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "drive/galleries/galleries.h"
#include "engine/core/assets.h"
#include "engine/ui/canvas.h"

namespace {

/// Every drawing of a folder, so that a new one shows without being listed.
void AddFolder(Node& page, Rows& rows, const std::string& folder, int columns, float height) {
    std::vector<std::string> names;
    // The folder of sprites is found through one known file in it, by dropping the file name.
    const std::filesystem::path root = std::filesystem::path(AssetPath("sprites/coin.svg")).parent_path();
    for (const auto& file : std::filesystem::directory_iterator(root / folder)) names.push_back(file.path().stem());
    // A directory is listed in no particular order, so sorting keeps the page the same from run to
    // run.
    std::ranges::sort(names);

    Handle<Node> row;
    for (int index = 0; const std::string& name : names) {
        const int column = index++ % columns;
        // A new row starts whenever the column comes back to 0: with 11 columns, at drawings 0, 11
        // and 22. The first drawing does so too, so `row` is set before it is used.
        if (column == 0) row = AddElement(page, folder, rows.Next(height, 20));
        AddIcon(*row, name, Column(column, columns, 8), sprites::Load(folder + "/" + name));
    }
}

void AddButtons(Node& page, Rows& rows) {
    Node& row = AddElement(page, "Buttons", rows.Next(120, 20));
    for (int column = 0; const Tone tone : {Tone::Blue, Tone::Gold, Tone::Green, Tone::Red, Tone::Grey}) {
        AddTextButton(row, "Button", Column(column++, 5, 14), tone, texts::menu::guide);
    }

    Node& others = AddElement(page, "Others", rows.Next(130, 40));
    // Offsets count from the right edge: 120 of width and a gap of 20 put the next at 140, and the
    // card after it at 280.
    AddBadge(*AddIconButton(others, "Square", FromRight(0, {120, 120}), Tone::Blue, icons::Tasks()).face).text = "3";
    AddRoundButton(others, "Round", FromRight(140, {120, 120}), sprites::RedDisc(), icons::Missile());
    AddAmount(AddCard(others, "Card", FromRight(280, {320, 120})), "Price", Stretched(24)).text = "1250";
    AddCoinCounter(others, FromLeft(0, balancePlace.size)).SetValue(98765, false);
}

void AddBars(Node& panel) {
    Node& row = AddElement(panel, "Bars", BottomBand(40, 110, 40));
    AddSlider(row, "Slider", Column(0, 2, 40)).SetValue(0.6f);
    AddGauge(row, "Gauge", Column(1, 2, 40)).SetValue(0.4f);
}

void AddLetterings(Node& panel) {
    using namespace lettering;
    Node& row = AddElement(panel, "Letterings", TopBand(90, 150, 40));
    // The count of 5 given to Column must match the number of looks in this list.
    for (int column = 0; const Lettering& look : {display, title, heading, body, caption}) {
        AddText(row, "Sample", Column(column++, 5), texts::menu::upgrades, look);
    }
}

}  // namespace

void BuildInterfaceGallery(Node& scene) {
    Node& page = AddCanvas(scene, "Interface").GetNode();
    AddWallpaper(page);
    Rows rows(Rows::usualGap, 70);
    Node& panel = AddPanel(page, "Panel", rows.Next(380, 30), texts::credits_window::game);
    AddLetterings(panel);
    AddBars(panel);
    AddButtons(page, rows);
    AddFolder(page, rows, "icons", 11, 84);
    AddFolder(page, rows, "hud", 6, 150);
    AddFolder(page, rows, "pictures", 5, 210);
}
