#pragma once

#include <cstdint>
#include <functional>

namespace tolvam {

// A pseudo-random number uniform in [0, 1).
using UniformSource = std::function<double()>;

// The program's generator: seeded from the clock once, at first use.
UniformSource ClockSeededUniform();

// Draws the index of the next random comment out of `count` (at least 1): floor(r * count), drawn
// again while it equals `lastPick`, then stored in `lastPick`. So two posts in a row never get the same
// comment, across runs too, as long as there are two or more; a list of one comment repeats it.
int DrawComment(int count, std::int32_t& lastPick, const UniformSource& uniform);

} // namespace tolvam
