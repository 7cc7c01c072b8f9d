/*
 * Compares AppendWithNumber with QString::arg over many message patterns and numbers: what it adds
 * behind existing text must equal what arg makes of the same pattern.
 */
#include "retrieval/MessageText.h"
#include "retrieval/RetrievalTexts.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tolvam;
using namespace tolvam::RetrievalTexts;

namespace {

TEST(MessageText, APatternWithItsNumberReadsAsQStringArgMakesIt) {
    const UiText* const patterns[] = {
        &kFindStart,          &kFindBackStart, &kMidStart,     &kMidCount,     &kLeftCount,
        &kNoTagBeforeRecord,  &kTypeUnclosed,  &kNoUserLink,   &kUserUnclosed, &kNoTitleLink,
        &kTitleAtPageStart,   &kTitleUnclosed, &kItemUnclosed, &kNoEndTimeEnd, &kEndTimeUnclosed,
        &kTransactIdUnclosed, &kNoPassField,   &kPassUnclosed, // no number: the pattern as it stands
    };
    // The smallest value has no positive counterpart in qsizetype, so formatting it by negating
    // first would overflow.
    const qsizetype numbers[] = {
        0, 7, -1, 4096, std::numeric_limits<qsizetype>::min(), std::numeric_limits<qsizetype>::max()};
    for (const UiText* text : patterns) {
        const QString pattern = text->Text();
        for (const qsizetype number : numbers) {
            SCOPED_TRACE(pattern.toStdString() + " with " + std::to_string(number));
            QString message = QStringLiteral("before: ");
            AppendWithNumber(message, pattern, number);
            // arg is called only for a pattern with %1, since without a marker it prints a warning
            // and returns the text unchanged.
            EXPECT_EQ(message, QStringLiteral("before: ") +
                                   (pattern.contains(QLatin1String("%1")) ? pattern.arg(number) : pattern));
        }
    }
}

} // namespace
