/*
 * Builds the window that offers more ammunition, with a card for a purchase and a card for an ad.
 * One UINoBulletEnd on the canvas node does the work: the builders here fill its fields and bind
 * the buttons to its methods. What differs between modes comes in through an OfferLook, down to
 * the function that draws a piece, so the layout is shared.
 */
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

// Both cards use it, so their buttons line up. The button fills 34 to 174 units from the card's
// foot, and the caption in AddChoice starts at 186, just above it.
const Placement buttonPlace = BottomBand(34, 140, 26);

/// A card that shows a fan of pieces and says what they are.
Node& AddChoice(Node& row, int column, const char* name, int pieces, const std::string& caption, Color glow,
                const OfferLook& look) {
    Node& card = AddCard(row, name, Column(column, 2, 24));
    Node& picture = AddElement(card, "Picture", At(anchors::top, {0, -170}, {340, 340}));
    AddSunburst(picture, Stretched(), glow);
    for (int i = 0; i < pieces; ++i) {
        // Counts from the middle of the fan, so that it stays centred for odd and even numbers.
        // With three pieces, a spacing of 84, a drop of 14 and a tilt of -16, the first stands at
        // (-84, -14) turned 16 degrees, the second at the centre and upright, and the third at
        // (84, -14) turned -16. A single piece gets 0 and stands upright in the centre.
        const float offCentre = static_cast<float>(i) - static_cast<float>(pieces - 1) / 2;
        look.piece(picture, {offCentre * look.spacing, -std::abs(offCentre) * look.drop}, offCentre * look.tilt);
    }
    AddText(card, "Caption", BottomBand(186, 76, 16), caption, lettering::heading);
    return card;
}

void AddMagazine(Node& picture, Vec2 place, float tilt) {
    AddIcon(picture, "Magazine", Centered({210, 210}, place), icons::Magazine())
        .GetNode()
        .SetLocalRotation(Euler(0, 0, tilt));
}

// The left of the two columns. The offer needs the button's rectangle and its price text as well
// as the click, so they are handed over here along with the coin data, the icon and the sound.
void AddPurchase(Node& row, UINoBulletEnd& offer, const OfferLook& look) {
    Node& card = AddChoice(row, 0, "Refill", look.fullLoadPictured, look.fullLoad, palette::gold, look);
    Button& pay = AddButton(card, "Pay", buttonPlace, Tone::Gold);
    Bind(pay, offer, &UINoBulletEnd::ClickOnMoneyContinue);
    offer.moneyButton = pay.GetRect();
    offer.priceText = AddAmount(*pay.face, "Price", AboveLip(40, 40), sprites::Coin(), lettering::number.Sized(60));
    offer.buySound = sounds::Buy();
    offer.coin = &Data().coins;
    offer.coinIcon = sprites::Coin();
    offer.coinParticleDuration = look.coinSeconds;
}

void AddAdChoice(Node& row, UINoBulletEnd& offer, const OfferLook& look) {
    Node& card = AddChoice(row, 1, look.someName, look.somePictured, look.some, palette::quietText, look);
    Button& watch = AddTextButton(card, "Watch Ad", buttonPlace, Tone::Green, look.watchAd, icons::Ad());
    Bind(watch, offer, &UINoBulletEnd::ClickOnAdContinue);
}

}  // namespace

// Three magazines are pictured for the full load and one for the ad, whatever number the captions
// speak of.
OfferLook RoundOfferLook() {
    namespace words = texts::offer;
    return {.title = words::title,
            .mottoStart = words::mottoStart,
            .mottoMiddle = words::mottoMiddle,
            .mottoEnd = words::mottoEnd,
            .fullLoad = words::allMagazines,
            .someName = "One Magazine",
            .some = words::oneMagazine,
            .watchAd = words::watchAd,
            .decline = words::decline,
            .piece = AddMagazine,
            .fullLoadPictured = 3,
            .somePictured = 1,
            .spacing = 84,
            .tilt = -16,
            .drop = 14,
            .coinSeconds = 1};
}

UINoBulletEnd& AddAmmoOffer(Node& scene, Handle<IRoundAmmunition> magazine, const OfferLook& look) {
    Canvas& canvas = AddCanvas(scene, "Offer", depths::screen);
    // The canvas starts disabled, while the node and its components exist from the start and can
    // be wired up.
    canvas.SetEnabled(false);
    Node& screen = canvas.GetNode();
    AddBackdrop(screen);

    // The component has to exist before the cards are added, since AddPurchase and AddAdChoice
    // write into it and bind their buttons to it.
    auto& offer = screen.Add<UINoBulletEnd>();
    offer.canvas = canvas;
    offer.heroMagazine = magazine;
    offer.coinText = AddCoinCounter(screen);

    Node& panel = AddPanel(screen, "Panel", Centered({960, 1000}, {0, -40}), look.title);
    offer.sayLines = AddMotto(panel, TopBand(96, 96, 30), {look.mottoStart, look.mottoMiddle, look.mottoEnd}, 0.15f);
    Node& choices = AddElement(panel, "Choices", TopBand(206, 590, 36));
    AddPurchase(choices, offer, look);
    AddAdChoice(choices, offer, look);

    Button& close = AddTextButton(panel, "Close", BottomBand(58, 120, 200), Tone::Red, look.decline, {},
                                  lettering::heading.Sized(42));
    Bind(Sounding(close, sounds::Close()), offer, &UINoBulletEnd::ClickOnClose);
    if (look.answersBackKey) close.GetNode().Add<BackButton>();
    AddEntrance(canvas, panel);
    return offer;
}
