#pragma once

class Driver;

/// Touches, drags, presses keys, turns and changes focus at random, mostly on whatever can be pressed, and lets the
/// bot play for short spells. The same seed gives the same antics. It leaves no finger or key down, and the game in
/// focus.
void RunMonkey(Driver& driver, double seconds);
