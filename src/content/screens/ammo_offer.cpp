#include "content/screens/ammo_offer.h"

#include "content/data/game_data.h"
#include "content/screens/motto.h"
#include "content/texts/round_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/coins.h"
#include "content/ui/entrance.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "frontend/windows/back_button.h"
#include "modes/round/ui_no_bullet_end.h"

namespace {

const Placement buttonPlace = BottomBand(34, 140, 26);

/// A card that shows a fan of magazines and says what they are.
Node& AddChoice(Node& row, int column, const char* name, int magazines, const char* caption, Color glow) {
    constexpr float spacing = 84;
    constexpr float tilt = -16;  // degrees between neighbours
    Node& card = AddCard(row, name, Column(column, 2, 24));
    Node& picture = AddElement(card, "Picture", At(anchors::top, {0, -170}, {340, 340}));
    AddSunburst(picture, Stretched(), glow);
    for (int i = 0; i < magazines; ++i) {
        const float offCentre = static_cast<float>(i) - static_cast<float>(magazines - 1) / 2;
        const Placement place = Centered({210, 210}, Vec2{offCentre * spacing, -std::abs(offCentre) * 14});
        AddIcon(picture, "Magazine", place, icons::Magazine())
            .GetNode()
            .SetLocalRotation(Euler(0, 0, offCentre * tilt));
    }
    AddText(card, "Caption", BottomBand(186, 76, 16), caption, lettering::heading);
    return card;
}

void AddPurchase(Node& row, UINoBulletEnd& offer) {
    Node& card = AddChoice(row, 0, "Refill", 3, texts::offer::allMagazines, palette::gold);
    Button& pay = AddButton(card, "Pay", buttonPlace, Tone::Gold);
    Bind(pay, offer, &UINoBulletEnd::ClickOnMoneyContinue);
    offer.moneyButton = pay.GetRect();
    offer.priceText = AddAmount(*pay.face, "Price", AboveLip(40, 40), sprites::Coin(), lettering::number.Sized(60));
    offer.buySound = sounds::Buy();
    offer.coin = &Data().coins;
    offer.coinIcon = sprites::Coin();
    offer.coinParticleDuration = 1;
}

void AddAdChoice(Node& row, UINoBulletEnd& offer) {
    Node& card = AddChoice(row, 1, "One Magazine", 1, texts::offer::oneMagazine, palette::quietText);
    Button& watch = AddTextButton(card, "Watch Ad", buttonPlace, Tone::Green, texts::offer::watchAd, icons::Ad());
    Bind(watch, offer, &UINoBulletEnd::ClickOnAdContinue);
}

}  // namespace

UINoBulletEnd& AddAmmoOffer(Node& scene, Handle<IRoundAmmunition> magazine) {
    Canvas& canvas = AddCanvas(scene, "Offer", depths::screen);
    canvas.SetEnabled(false);
    Node& screen = canvas.GetNode();
    AddBackdrop(screen);

    auto& offer = screen.Add<UINoBulletEnd>();
    offer.canvas = canvas;
    offer.heroMagazine = magazine;
    offer.coinText = AddCoinCounter(screen);

    Node& panel = AddPanel(screen, "Panel", Centered({960, 1000}, {0, -40}), texts::offer::title);
    offer.sayLines = AddMotto(panel, TopBand(96, 96, 30),
                              {texts::offer::mottoStart, texts::offer::mottoMiddle, texts::offer::mottoEnd}, 0.15f);
    Node& choices = AddElement(panel, "Choices", TopBand(206, 590, 36));
    AddPurchase(choices, offer);
    AddAdChoice(choices, offer);

    Button& close = AddTextButton(panel, "Close", BottomBand(58, 120, 200), Tone::Red, texts::offer::decline, {},
                                  lettering::heading.Sized(42));
    Bind(Sounding(close, sounds::Close()), offer, &UINoBulletEnd::ClickOnClose);
    close.GetNode().Add<BackButton>();
    AddEntrance(canvas, panel);
    return offer;
}
