/*
 * Checks how text becomes the bytes of a site's code page and comes back, and how that code page
 * is chosen. Two parameterised suites run tables through FormValue and ToAnsi, which use
 * Windows-1252 when no code page is given. The plain tests then look up CodePage objects by label,
 * use them to encode, decode and find characters they cannot carry, and let DeclaredCodePage pick
 * one from a response's header, its page or a fallback.
 */
#include "net/FormEncoding.h"
#include "core/CodePage.h"
#include "net/DeclaredCharset.h"

#include <gtest/gtest.h>

using namespace tolvam;

// The text is UTF-16 with escapes, so the cases do not depend on how the compiler reads this
// source; the expected value is plain ASCII.
struct FormCase {
    const char16_t* text;
    const char* encoded;
};

class FormValueTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormValueTest, EncodesAsAFormValueOfTheSitesCodePage) {
    EXPECT_EQ(FormValue(QString::fromUtf16(GetParam().text)), QByteArray(GetParam().encoded));
}

// A space becomes "+", so a real plus has to become %2B, or "1+1" would arrive as "1 1". Letters
// are converted to the code page first and escaped after that: é is the byte E9 and € the byte 80,
// which gives "caf%E9+%80".
INSTANTIATE_TEST_SUITE_P(Values, FormValueTest,
                         ::testing::Values(FormCase{u"demo", "demo"}, FormCase{u"", ""},
                                           FormCase{u"two words", "two+words"}, FormCase{u" ", "+"},
                                           FormCase{u"a&b=c", "a%26b%3Dc"}, FormCase{u"1+1", "1%2B1"},
                                           FormCase{u"100%", "100%25"}, FormCase{u"*-._", "*-._"},
                                           FormCase{u"~/?#", "%7E%2F%3F%23"},
                                           FormCase{u"caf\u00e9 \u20ac", "caf%E9+%80"}));

// The last field is the first character without a byte in the code page, empty when the whole text
// fits.
struct CodePageCase {
    const char16_t* text;
    const char* bytes;
    const char16_t* unencodable;
};

class CodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, ReportsTheFirstCharacterTheCodePageCannotCarry) {
    const CodePageCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // Starts with a text no case expects, so the check fails if ToAnsi leaves it untouched when
    // nothing was lost.
    QString unencodable = QStringLiteral("unset");
    EXPECT_EQ(ToAnsi(text, &unencodable), QByteArray(c.bytes));
    EXPECT_EQ(unencodable, QString::fromUtf16(c.unencodable));
    EXPECT_EQ(FirstUnencodable(text), QString::fromUtf16(c.unencodable));
    EXPECT_EQ(ToAnsi(text), QByteArray(c.bytes));
}

// A character that does not fit becomes one byte 1A, and only the first such character is
// reported: of U+0101 and U+03A9, the former. U+1F600 takes two UTF-16 units but gives a single 1A
// and is reported as a whole pair. The literal "a\x1a" "b\x1a" is split because the b would
// otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Texts, CodePageTest,
                         ::testing::Values(CodePageCase{u"", "", u""}, CodePageCase{u"demo", "demo", u""},
                                           CodePageCase{u"caf\u00e9 \u20ac\u0178", "caf\xe9 \x80\x9f", u""},
                                           CodePageCase{u"a\u0101b\u03a9",
                                                        "a\x1a"
                                                        "b\x1a",
                                                        u"\u0101"},
                                           CodePageCase{u"x\U0001F600y", "x\x1ay", u"\U0001F600"},
                                           CodePageCase{u"\u20ac\u4e2d", "\x80\x1a", u"\u4e2d"}));

TEST(CodePage, DecodesEveryByteTheSiteSends) {
    EXPECT_EQ(FromAnsi("caf\xe9 \x80"), QString::fromUtf16(u"caf\u00e9 \u20ac"));
}

TEST(CodePage, ASiteCharsetEncodesAndDecodesItsOwnBytesAndNamesWhatItCannotCarry) {
    const CodePage utf8 = *CodePage::Named("UTF-8");
    EXPECT_EQ(utf8.Name(), "utf-8");
    // The check mark has no place in Windows-1252, so the round trip works only if the named
    // charset is really used.
    const QString comment = QStringLiteral("Merci, tr\u00e8s bien \u2014 5\u20ac \u2713");
    EXPECT_EQ(utf8.Decode(utf8.Encode(comment)), comment);
    EXPECT_EQ(utf8.FirstUnencodable(comment), QString());
    // In UTF-8 é is two bytes, hence two escapes where Windows-1252 gives the single %E9.
    EXPECT_EQ(FormValue(QStringLiteral("Caf\u00e9"), utf8), "Caf%C3%A9");

    // Browsers read these labels as Windows-1252, byte for byte as a site that names none.
    for (const char* label : {"windows-1252", "ISO-8859-1", "latin1", "us-ascii"}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(CodePage::Named(label));
        EXPECT_TRUE(CodePage::Named(label)->IsWindows1252());
    }
    EXPECT_EQ(CodePage().FirstUnencodable(QStringLiteral("Thanks \u2713")), QStringLiteral("\u2713"));
    EXPECT_EQ(CodePage().Decode("caf\xe9"), QStringLiteral("caf\u00e9"));
    // An unknown or empty label gives no code page at all, which leaves the choice of a fallback
    // to the caller.
    EXPECT_FALSE(CodePage::Named("no-such-charset"));
    EXPECT_FALSE(CodePage::Named(""));
}

TEST(DeclaredCharset, TheHeaderFirstThenTheMetaTagThenTheFallback) {
    const CodePage utf8 = *CodePage::Named("utf-8");
    const CodePage koi8 = *CodePage::Named("koi8-r");
    struct Case {
        const char* name;
        const char* contentType;
        QByteArray page;
        CodePage expected;
    };
    const QByteArray metaUtf8 = "<html><head><META charset=\"UTF-8\"></head>";
    const QByteArray httpEquivKoi8 =
        "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\"></head>";
    // A label that is not known is passed over and the search goes on to the meta tag. With 1100
    // spaces in front, the tag lies beyond the first 1024 bytes and is not seen. The words
    // "charset=utf-8" outside a meta tag do not count.
    const Case cases[] = {
        {"header", "text/html; charset=utf-8", "", utf8},
        {"quoted header", "text/html; Charset=\"UTF-8\"", "", utf8},
        {"header over meta", "text/html; charset=utf-8", httpEquivKoi8, utf8},
        {"meta charset", "text/html", metaUtf8, utf8},
        {"meta http-equiv", "", httpEquivKoi8, koi8},
        {"unknown header label, meta", "text/html; charset=bogus", metaUtf8, utf8},
        {"meta beyond the first 1024 bytes", "text/html", QByteArray(1100, ' ') + metaUtf8, CodePage()},
        {"none", "text/html", "<html>charset=utf-8 in the text</html>", CodePage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeclaredCodePage(c.contentType, c.page, CodePage()), c.expected);
    }
    // The cases above all pass the default as fallback; a different one shows that the argument
    // itself is returned.
    EXPECT_EQ(DeclaredCodePage("text/html", "", utf8), utf8); // the configured one where none is declared
}
