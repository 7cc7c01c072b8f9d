#include "net/FormEncoding.h"
#include "core/CodePage.h"

#include <gtest/gtest.h>

using namespace tolvam;

struct FormCase {
    const char16_t* text;
    const char* encoded;
};

class FormValueTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormValueTest, EncodesAsAFormValueOfTheSitesCodePage) {
    EXPECT_EQ(FormValue(QString::fromUtf16(GetParam().text)), QByteArray(GetParam().encoded));
}

INSTANTIATE_TEST_SUITE_P(Values, FormValueTest,
                         ::testing::Values(FormCase{u"demo", "demo"}, FormCase{u"", ""},
                                           FormCase{u"two words", "two+words"}, FormCase{u" ", "+"},
                                           FormCase{u"a&b=c", "a%26b%3Dc"}, FormCase{u"1+1", "1%2B1"},
                                           FormCase{u"100%", "100%25"}, FormCase{u"*-._", "*-._"},
                                           FormCase{u"~/?#", "%7E%2F%3F%23"},
                                           FormCase{u"caf\u00e9 \u20ac", "caf%E9+%80"}));

struct CodePageCase {
    const char16_t* text;
    const char* bytes;
    const char16_t* unencodable;
};

class CodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, ReportsTheFirstCharacterTheCodePageCannotCarry) {
    const CodePageCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    QString unencodable = QStringLiteral("unset");
    EXPECT_EQ(ToAnsi(text, &unencodable), QByteArray(c.bytes));
    EXPECT_EQ(unencodable, QString::fromUtf16(c.unencodable));
    EXPECT_EQ(FirstUnencodable(text), QString::fromUtf16(c.unencodable));
    EXPECT_EQ(ToAnsi(text), QByteArray(c.bytes));
}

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
