#pragma once

#include <span>

/// The samples per pixel that a picture gets when `asked` are wanted and the renderer can make only the counts in
/// `supported`: the largest of them that is no more than asked, or 0, none, when there is no such count. Multisampling
/// is never made dearer than asked; an ask of 0 or 1 is for none.
int ChooseSampleCount(int asked, std::span<const int> supported);
