#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace tolvam {

struct TransactionRow;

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

// Draws the comment for `transaction` out of `comments`: among the entries that fit `limit` once filled
// for it, as DrawComment draws (the last pick drawn again while another entry fits), so a long title
// does not cost the row its post while a shorter entry would do. `lastPick` stays an index into
// `comments`. When none fits, the draw is among all of them, and the row is too long whatever it gets.
int DrawCommentFor(const QStringList& comments, const TransactionRow& transaction, int limit,
                   std::int32_t& lastPick, const UniformSource& uniform);

} // namespace tolvam
