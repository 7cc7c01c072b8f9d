#include "core/CodePage.h"
#include "core/TransactionRow.h"
#include "retrieval/GetFeedback.h"

#include <gtest/gtest.h>

using namespace tolvam;

namespace {

TEST(CellText, EveryByteOfAPostedCutComesBackFromTheGridAsCut) {
    // User id, item number and transaction id are posted back from the grid's text: every byte,
    // the five that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) included.
    for (int column : {kColumnUserId, kColumnItem, kColumnTransactId}) {
        for (int b = 1; b < 256; ++b) {
            const QByteArray cut = "a" + QByteArray(1, static_cast<char>(b)) + "&amp;";
            EXPECT_EQ(ToAnsi(ShownCellText(column, cut)), cut) << "column " << column << ", byte " << b;
        }
    }
}

TEST(CellText, TheGridShowsWindows1252AndTitlesWithTheirReferencesDecoded) {
    EXPECT_EQ(ShownCellText(kColumnUserId, "ren\xE9\x80"), QStringLiteral("ren\u00e9\u20ac"));
    EXPECT_EQ(ShownCellText(kColumnUserId, "a&amp;b"), QStringLiteral("a&amp;b"));
    EXPECT_EQ(ShownCellText(kColumnTitle, "Caf\xE9 &amp; Co &#8217;"),
              QStringLiteral("Caf\u00e9 & Co \u2019"));
    EXPECT_EQ(ShownCellText(kColumnType, "Seller"), QStringLiteral("Seller"));
}

} // namespace
