/*
 * Builds a window with a heap of coins on top and three hints below it on how to earn them. It
 * copies the coin counter out of `menu`, so AddMenuPage must have run first.
 */
#include "content/screens/menu/shop_window.h"

#include "content/data/game_data.h"
#include "content/data/publishing.h"
#include "content/screens/menu/mode_windows.h"
#include "content/texts/menu_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/shop/shop_secret_reward.h"
#include "frontend/shop/ui_shop.h"

namespace {

namespace words = texts::shop_window;

void AddTreasure(Node& body, const Placement& placement) {
    Node& treasure = AddElement(body, "Treasure", placement);
    AddSunburst(treasure, Centered({520, 520}, {0, -30}));
    // The heap gives and jingles under a finger like any button, though what it grants stays a secret.
    Node& heap = AddElement(treasure, "Heap", Centered({480, 360}));
    // Built by hand and not by AddIconButton, so the face has to be set here. The button and the
    // reward share one node, and thus the same taps.
    Button& jingle = heap.Add<Button>();
    jingle.face = AddIcon(heap, "Pile", Stretched(), sprites::CoinPile()).GetNode();
    Sounding(jingle, sounds::CoinAdd());
    heap.Add<ShopSecretReward>().clicksPerGroup.assign(publishing::secretGestureTaps.begin(),
                                                       publishing::secretGestureTaps.end());
}

}  // namespace

UIWindowPopUp& AddShopWindow(Node& parent, MainMenuManager& menu) {
    // A fixed height, not one worked out by Rows. The rows take 370 + 84 + 3 * 154 = 916 and leave
    // 74 for the gaps, so another hint needs a larger number.
    const Window window = AddWindow(parent, "Shop Window", words::title, 990);
    auto& shop = window.body.Add<UIShop>();
    shop.coin = &Data().coins;
    shop.coinIcon = sprites::Coin();
    shop.coinText = menu.coinTextUpdater;

    Rows rows;
    AddTreasure(window.body, rows.Next(370));
    AddText(window.body, "Heading", rows.Next(84), words::heading, lettering::heading.In(palette::gold));
    for (const Advice& advice : {Advice{icons::Target(), words::battles}, Advice{icons::Tasks(), words::tasks},
                                 Advice{icons::Bottle(), words::dailyMission}}) {
        AddAdvice(window.body, rows.Next(154), advice);
    }

    Button& close = AddCloseButton(window);
    Bind(close, menu, &MainMenuManager::ClickOnShop, false);
    // A second action on the same click, so that closing the window also brings the menu's balance
    // up to date.
    Bind(close, menu, &MainMenuManager::RefreshCoinBalance);
    return window.popup;
}
