/*
 * Runs titles through DecodeCharacterReferences and compares the result: named, decimal and
 * hexadecimal references are decoded in a single pass, and malformed ones come through unchanged.
 */
#include "retrieval/HtmlText.h"

#include <gtest/gtest.h>

using tolvam::DecodeCharacterReferences;

namespace {

TEST(TitleText, CharacterReferencesAreDecodedAndEverythingElseStays) {
    // 55296 is 0xD800, a surrogate, and 1114112 is 0x110000, one past the last Unicode code point,
    // so neither reference stands for a character and both stay as written.
    const struct {
        const char* html;
        const char16_t* shown;
    } cases[] = {
        {"Tiffany &amp; Co.", u"Tiffany & Co."},
        {"Pyrex &quot;Gooseberry&quot;", u"Pyrex \"Gooseberry\""},
        {"Levi&#39;s &#8217;50s", u"Levi's \u201950s"},
        {"&#x2019;&#X41;", u"\u2019A"},
        {"&lt;MIB&gt;", u"<MIB>"},
        {"Pok&eacute;mon &euro;5", u"Pok\u00e9mon \u20ac5"},
        {"&#146;", u"\u2019"}, // 128-159 are Windows-1252 bytes, as browsers read them
        {"AT&T & more", u"AT&T & more"},
        {"&amp;amp;", u"&amp;"}, // decoded once
        {"&nosuch; &#; &#x; &#0; &#55296; &#1114112; &#12a; &amp",
         u"&nosuch; &#; &#x; &#0; &#55296; &#1114112; &#12a; &amp"},
        {"&&amp;;", u"&&;"},
        {"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCharacterReferences(QString::fromLatin1(c.html)), QString::fromUtf16(c.shown))
            << c.html;
}

} // namespace
