#include "submission/RandomPick.h"

#include "submission/CommentLimit.h"
#include "submission/CommentPlaceholders.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

namespace tolvam {

UniformSource ClockSeededUniform() {
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::generate_canonical<double, 53>(*engine); };
}

bool IsBlankComment(const QString& comment) {
    return comment.trimmed().isEmpty();
}

QStringList DrawableComments(const QStringList& comments) {
    QStringList drawable;
    std::copy_if(comments.begin(), comments.end(), std::back_inserter(drawable), [](const QString& comment) {
        return !IsBlankComment(comment) && CheckPlaceholders(comment).IsEmpty();
    });
    return drawable;
}

int DrawComment(int count, std::int32_t& lastPick, const UniformSource& uniform) {
    const auto draw = [&] {
        // generate_canonical may round up to 1.0; the last index stands for it.
        const auto index = static_cast<int>(std::floor(uniform() * count));
        return std::clamp(index, 0, count - 1);
    };
    int index = draw();
    // With a single comment there is nothing else to draw: it repeats.
    while (count > 1 && index == lastPick)
        index = draw();
    lastPick = index;
    return index;
}

int DrawCommentFor(const QStringList& comments, const TransactionRow& transaction, int limit,
                   std::int32_t& lastPick, const UniformSource& uniform) {
    std::vector<int> fitting;
    for (int index = 0; index < int(comments.size()); ++index)
        if (FitsLimit(comments.at(index), transaction, limit))
            fitting.push_back(index);
    if (fitting.empty())
        return DrawComment(int(comments.size()), lastPick, uniform);
    // Drawn by position among the fitting ones: with every entry fitting, the very draw DrawComment makes.
    const auto last = std::find(fitting.begin(), fitting.end(), lastPick);
    std::int32_t lastPosition = last == fitting.end() ? -1 : std::int32_t(last - fitting.begin());
    lastPick = fitting.at(DrawComment(int(fitting.size()), lastPosition, uniform));
    return lastPick;
}

} // namespace tolvam
