#pragma once

#include <string>

#include "engine/math/vector.h"
#include "modes/round/round_ammunition.h"

class Node;
class UINoBulletEnd;

/// What an offer says, and the fans of ammunition on its two cards: the full load for coins, and what an ad gives.
struct OfferLook {
    const char* title;
    const char* mottoStart;
    const char* mottoMiddle;
    const char* mottoEnd;
    std::string fullLoad;  // the purchase's caption
    const char* someName;  // the ad's card
    std::string some;      // and its caption
    const char* watchAd;
    const char* decline;
    /// Draws one piece of a fan, centred on `place` in `picture` and turned `tilt` degrees.
    void (*piece)(Node& picture, Vec2 place, float tilt);
    int fullLoadPictured;
    int somePictured;
    float spacing;  // across the fan, between neighbours
    float tilt;     // degrees between neighbours
    float drop;     // how much lower each piece stands than its neighbour toward the middle
    float coinSeconds = 2;
    /// Off where the mode reads Escape itself, so that one press does not act twice.
    bool answersBackKey = true;
};

/// The round's offer of magazines.
OfferLook RoundOfferLook();

/// Hidden until the round shows it. Its coins need the scene's reward layer.
UINoBulletEnd& AddAmmoOffer(Node& scene, Handle<IRoundAmmunition> magazine, const OfferLook& look = RoundOfferLook());
