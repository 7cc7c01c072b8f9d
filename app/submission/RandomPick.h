#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace tolvam {

// A pseudo-random number uniform in [0, 1).
using UniformSource = std::function<double()>;

// The program's generator: seeded from the clock once, at first use.
UniformSource ClockSeededUniform();

// A comment of nothing but blanks, or none at all: never posted, never drawn.
bool IsBlankComment(const QString& comment);
// The entries of a comment list that can be drawn: every one that is not blank and whose braces are
// sound (CheckPlaceholders), in order. A hand-edited list leaves empty ones ("Great trader~", "A~~B").
QStringList DrawableComments(const QStringList& comments);

// Draws the index of the next random comment out of `count` (at least 1): floor(r * count), drawn
// again while it equals `lastPick`, then stored in `lastPick`. So two posts in a row never get the same
// comment, across runs too, as long as there are two or more; a list of one comment repeats it.
int DrawComment(int count, std::int32_t& lastPick, const UniformSource& uniform);

} // namespace tolvam
