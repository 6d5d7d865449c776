/*
 * Gives every drawing of the interface a function, so that its path and its borders are written
 * down in one place. Each function passes a name to Load, which keeps one sprite per name and
 * returns it by value. Because the borders of the first load stay, a drawing should be fetched
 * through its function here and not by a second Load with other borders. The icons use the same
 * cache under their own folder, so equal function names in the two namespaces still mean different
 * drawings.
 */
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

/// The drawings in `assets/sprites`, each read on first use and kept.
namespace sprites {

/// `name` is the path below that folder, without the extension.
Sprite Load(std::string_view name, SpriteBorders borders = {});

// clang-format off

// These stretch in their middle.
inline Sprite BlueButton() { return Load("skin/button_blue", SpriteBorders::All(48)); }
// All the button colours share borders of 48, so one can replace another on the same rectangle
// without moving its corners.
inline Sprite GoldButton() { return Load("skin/button_gold", SpriteBorders::All(48)); }
inline Sprite GreenButton() { return Load("skin/button_green", SpriteBorders::All(48)); }
inline Sprite RedButton() { return Load("skin/button_red", SpriteBorders::All(48)); }
inline Sprite GreyButton() { return Load("skin/button_grey", SpriteBorders::All(48)); }
// The largest borders of the skins that stretch both ways: a window narrower or lower than 2 * 80
// = 160 has no middle left to stretch.
inline Sprite Window() { return Load("skin/window", SpriteBorders::All(80)); }
// Card and Well have equal borders, so content laid out for one also fits the other.
inline Sprite Card() { return Load("skin/card", SpriteBorders::All(44)); }  // stands out from a window
inline Sprite Well() { return Load("skin/well", SpriteBorders::All(44)); }  // is sunk into one
inline Sprite Bubble() { return Load("skin/bubble", SpriteBorders::All(52)); }
inline Sprite Frame() { return Load("skin/frame", SpriteBorders::All(64)); }
// From here to the fills only the left and right ends are protected. The zero borders mean that a
// height other than the drawing's own scales the whole picture vertically.
inline Sprite Ribbon() { return Load("skin/ribbon", {110, 0, 110, 0}); }
// AddBadge shows it 64 wide: the two ends take 31 + 31 = 62 and leave 2 to stretch, so a short
// count sits on a nearly round badge.
inline Sprite Badge() { return Load("skin/badge", {31, 0, 31, 0}); }
// The ends of 24 are half of the 48 that the sliders give their track, which keeps them round.
// Change the two together.
inline Sprite SliderTrack() { return Load("skin/slider_track", {24, 0, 24, 0}); }
// The ends of 18 are half of the fill's height of 36. At a slider's minimum the fill is 36 wide,
// just its two ends with no middle.
inline Sprite GoldFill() { return Load("skin/slider_gold", {18, 0, 18, 0}); }
inline Sprite GreenFill() { return Load("skin/slider_green", {18, 0, 18, 0}); }

// White, to be tinted.
inline Sprite Rounded() { return Load("skin/rounded", SpriteBorders::All(40)); }
// Nothing from here on has borders, so these drawings scale as a whole. A rectangle of another
// shape distorts them unless the image keeps the aspect or crops.
inline Sprite Circle() { return Load("skin/circle"); }
inline Sprite Ring() { return Load("skin/ring"); }
inline Sprite Glow() { return Load("skin/glow"); }
inline Sprite Rays() { return Load("skin/rays"); }
// Tinted with ink and laid over the wallpaper, it darkens the page toward the bottom and leaves
// the top as it was.
inline Sprite Shade() { return Load("skin/shade"); }  // clear at the top
// The sprite itself does not ask for tiling. An image needs ImageMode::Tiled, and code that draws
// into a batch has to repeat it by hand, as the surround does.
inline Sprite Pattern() { return Load("skin/pattern"); }  // tiles

inline Sprite BlueDisc() { return Load("skin/round_blue"); }
inline Sprite GoldDisc() { return Load("skin/round_gold"); }
inline Sprite RedDisc() { return Load("skin/round_red"); }
inline Sprite SliderKnob() { return Load("skin/slider_knob"); }
// Lies directly in the sprites folder, so the path becomes sprites/coin.svg. It is also the icon
// that AddAmount shows unless told otherwise.
inline Sprite Coin() { return Load("coin"); }
inline Sprite CoinPile() { return Load("coin_pile"); }
// The surround divides the size it draws this at by the drawing's own width to choose a sharp
// enough texture.
inline Sprite Emblem() { return Load("emblem"); }

// The round
inline Sprite CartridgeCase() { return Load("hud/cartridge_case"); }
inline Sprite CartridgeHead() { return Load("hud/cartridge_head"); }  // points right
inline Sprite ShellCase() { return Load("hud/shell_case"); }
inline Sprite ShellHead() { return Load("hud/shell_head"); }  // points right
inline Sprite MagazineBody() { return Load("hud/magazine"); }
inline Sprite Spring() { return Load("hud/spring"); }
// Not the drawing that BriefingAimLine loads, which has its own file in the briefing folder.
inline Sprite AimLine() { return Load("hud/aim_line"); }  // white; points up
inline Sprite Scope() { return Load("hud/scope"); }  // white
// RingSegment, below, knows two divisions of this frame. Every count but 10 picks the five-part
// drawing, so pass only 10 or 5.
inline Sprite RingFrame() { return Load("hud/ring_frame"); }
// White; the first of `count` (10 or 5) segments of the frame, clockwise from the top.
inline Sprite RingSegment(int count = 10) { return Load(count == 10 ? "hud/ring_segment" : "hud/ring_segment_5"); }
inline Sprite HitEdge() { return Load("hud/hit_edge"); }  // red toward the rim and clear in the middle, for the whole screen
// Another drawing than icons::Warning, which comes from the icons folder.
inline Sprite Warning() { return Load("hud/warning"); }  // its dark rim takes a filling `Ring`
inline Sprite StrikeMarker() { return Load("hud/strike_marker"); }  // white
inline Sprite Compass() { return Load("hud/compass"); }
inline Sprite CompassNeedle() { return Load("hud/compass_needle"); }
inline Sprite HintHand() { return Load("hud/hint_hand"); }
inline Sprite Keffiyeh() { return Load("hud/keffiyeh"); }

// The briefings
inline Sprite BriefingAimLine() { return Load("briefing/aim_line"); }
inline Sprite BriefingField() { return Load("briefing/field"); }
inline Sprite BriefingHero() { return Load("briefing/hero"); }
inline Sprite BriefingRunner() { return Load("briefing/runner"); }
inline Sprite BriefingSandbags() { return Load("briefing/sandbags"); }
inline Sprite BriefingSoldier() { return Load("briefing/soldier"); }

// Illustrations: 1000 by 1100 with the subject about the middle, and the bottles 1000 by 600.
inline Sprite SniperPicture() { return Load("pictures/sniper"); }
// The subject stands in the middle because AddFramedPicture crops to the frame's shape: what a
// wide or a narrow frame cuts away comes from the borders of the picture.
inline Sprite TankPicture() { return Load("pictures/tank"); }
inline Sprite ZombiePicture() { return Load("pictures/zombie"); }
inline Sprite FootballPicture() { return Load("pictures/football"); }
inline Sprite BottlesPicture() { return Load("pictures/bottles"); }
// The clear part lets whatever was painted earlier show through, so draw it after the background.
// The surround shows only a part of its width beside a narrow screen.
inline Sprite Skyline() { return Load("pictures/skyline"); }  // 1080 by 760, clear above the hills

}  // namespace sprites

/// Square and outlined, so that they read on any ground.
namespace icons {

// A new icon needs a square drawing in the icons folder and a line here. The compiler can't check
// the name, so a misspelt one comes to light only when the function is first called.
inline Sprite Ad() { return sprites::Load("icons/ad"); }
inline Sprite ArrowLeft() { return sprites::Load("icons/arrow_left"); }
inline Sprite ArrowRight() { return sprites::Load("icons/arrow_right"); }
inline Sprite Back() { return sprites::Load("icons/back"); }
inline Sprite Barrel() { return sprites::Load("icons/barrel"); }
inline Sprite Binoculars() { return sprites::Load("icons/binoculars"); }
inline Sprite Blast() { return sprites::Load("icons/blast"); }
inline Sprite Bolt() { return sprites::Load("icons/bolt"); }
inline Sprite Bottle() { return sprites::Load("icons/bottle"); }
inline Sprite Bullets() { return sprites::Load("icons/bullets"); }
inline Sprite Camera() { return sprites::Load("icons/camera"); }
inline Sprite Chat() { return sprites::Load("icons/chat"); }
inline Sprite Clock() { return sprites::Load("icons/clock"); }
inline Sprite Close() { return sprites::Load("icons/close"); }
inline Sprite Crown() { return sprites::Load("icons/crown"); }
inline Sprite Drop() { return sprites::Load("icons/drop"); }
inline Sprite Eye() { return sprites::Load("icons/eye"); }
inline Sprite Flag() { return sprites::Load("icons/flag"); }
inline Sprite Flame() { return sprites::Load("icons/flame"); }
inline Sprite Graphics() { return sprites::Load("icons/graphics"); }
inline Sprite Hand() { return sprites::Load("icons/hand"); }
inline Sprite Heart() { return sprites::Load("icons/heart"); }
inline Sprite Helmet() { return sprites::Load("icons/helmet"); }
inline Sprite Hero() { return sprites::Load("icons/hero"); }
inline Sprite Home() { return sprites::Load("icons/home"); }
inline Sprite Info() { return sprites::Load("icons/info"); }
inline Sprite Knife() { return sprites::Load("icons/knife"); }
inline Sprite KeyA() { return sprites::Load("icons/key_a"); }
inline Sprite KeyD() { return sprites::Load("icons/key_d"); }
inline Sprite KeyLeft() { return sprites::Load("icons/key_left"); }
inline Sprite KeyRight() { return sprites::Load("icons/key_right"); }
inline Sprite LaneChange() { return sprites::Load("icons/lane_change"); }
inline Sprite Lock() { return sprites::Load("icons/lock"); }
// The whole-magazine icon; sprites::MagazineBody is a separate drawing for the round.
inline Sprite Magazine() { return sprites::Load("icons/magazine"); }
inline Sprite Missile() { return sprites::Load("icons/missile"); }
// Each mode has a pale twin in a file of its own. The twin is a separate entry in the cache, read
// when it is first asked for.
inline Sprite ModeFootball() { return sprites::Load("icons/mode_football"); }
inline Sprite ModeFootballPale() { return sprites::Load("icons/mode_football_pale"); }
inline Sprite ModeSniper() { return sprites::Load("icons/mode_sniper"); }
inline Sprite ModeSniperPale() { return sprites::Load("icons/mode_sniper_pale"); }
inline Sprite ModeTank() { return sprites::Load("icons/mode_tank"); }
inline Sprite ModeTankPale() { return sprites::Load("icons/mode_tank_pale"); }
inline Sprite ModeZombie() { return sprites::Load("icons/mode_zombie"); }
inline Sprite ModeZombiePale() { return sprites::Load("icons/mode_zombie_pale"); }
inline Sprite Mouse() { return sprites::Load("icons/mouse"); }  // the left button lit
inline Sprite MouseDrag() { return sprites::Load("icons/mouse_drag"); }  // the right button lit, over a sideways drag
inline Sprite Music() { return sprites::Load("icons/music"); }
inline Sprite Next() { return sprites::Load("icons/next"); }
inline Sprite Pause() { return sprites::Load("icons/pause"); }
inline Sprite PhoneTurn() { return sprites::Load("icons/phone_turn"); }
inline Sprite Play() { return sprites::Load("icons/play"); }
inline Sprite Records() { return sprites::Load("icons/records"); }
inline Sprite Reload() { return sprites::Load("icons/reload"); }
inline Sprite Restart() { return sprites::Load("icons/restart"); }
inline Sprite Settings() { return sprites::Load("icons/settings"); }
inline Sprite Share() { return sprites::Load("icons/share"); }
inline Sprite Shop() { return sprites::Load("icons/shop"); }
inline Sprite Sound() { return sprites::Load("icons/sound"); }
inline Sprite Star() { return sprites::Load("icons/star"); }
inline Sprite Target() { return sprites::Load("icons/target"); }
inline Sprite Tasks() { return sprites::Load("icons/tasks"); }
inline Sprite Tick() { return sprites::Load("icons/tick"); }
inline Sprite Upgrade() { return sprites::Load("icons/upgrade"); }
inline Sprite Vibration() { return sprites::Load("icons/vibration"); }
// Shares its name with sprites::Warning, so code that has using directives for both namespaces
// must still qualify the call.
inline Sprite Warning() { return sprites::Load("icons/warning"); }

// clang-format on

}  // namespace icons
