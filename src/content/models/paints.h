/*
 * Names the base colours that the models share, as constants that can be used in other constant
 * expressions. The models derive their shadows, highlights and mixtures from these with Shaded and
 * Lerp, so a change to one colour carries over to every tint made from it. Being inline, each
 * constant is one object for the whole program.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the desert and of what stands in it. Bright red with yellow is kept for what explodes.
namespace paints {
inline constexpr Color sand = Rgb(0xe0b074);
inline constexpr Color paleSand = Rgb(0xe9c187);
inline constexpr Color deepSand = Rgb(0xd49e66);
inline constexpr Color earth = Rgb(0xc48a56);
inline constexpr Color darkEarth = Rgb(0xa06a45);
inline constexpr Color stone = Rgb(0xb9a692);
inline constexpr Color darkStone = Rgb(0x82706a);
inline constexpr Color cliff = Rgb(0xcf7f52);
inline constexpr Color water = Rgb(0x2fb4c4);
inline constexpr Color shallows = Rgb(0x8fe3d3);

inline constexpr Color dryGrass = Rgb(0xc0ba68);
inline constexpr Color grass = Rgb(0x93b257);
inline constexpr Color leaf = Rgb(0x55a83c);
inline constexpr Color darkLeaf = Rgb(0x2b7a3f);
inline constexpr Color youngLeaf = Rgb(0x9ad24e);
inline constexpr Color blossom = Rgb(0xf58fb4);

inline constexpr Color wood = Rgb(0xb97c44);
inline constexpr Color paleWood = Rgb(0xe0ad6a);
inline constexpr Color darkWood = Rgb(0x74492c);
inline constexpr Color adobe = Rgb(0xe3ad7c);
inline constexpr Color brick = Rgb(0xbb6c48);
inline constexpr Color plaster = Rgb(0xf7e7c8);
inline constexpr Color tile = Rgb(0x27b5b8);
inline constexpr Color concrete = Rgb(0xd3cfc6);
inline constexpr Color burlap = Rgb(0xf2dca8);
inline constexpr Color olive = Rgb(0x7c8c48);
inline constexpr Color wine = Rgb(0x9c3446);

inline constexpr Color steel = Rgb(0x8794a3);
inline constexpr Color iron = Rgb(0x474c5c);
inline constexpr Color rust = Rgb(0xa85c38);
inline constexpr Color rubber = Rgb(0x34333d);
inline constexpr Color brass = Rgb(0xf2bd45);
// Also paints the openings of tents and jars and the flame on the barrel, so a change here reaches
// well beyond doorways.
inline constexpr Color gloom = Rgb(0x5c3c30);  // the inside of a doorway

// The barrel and the missile take this pair through the short names red and yellow in
// ordnance.cpp.
inline constexpr Color dangerRed = Rgb(0xea3329);
inline constexpr Color dangerYellow = Rgb(0xffd23e);
}  // namespace paints
