/*
 * Pins down how a sign-in becomes form text: single values go through FormValue, then whole bodies
 * from SignInBody are compared byte for byte with the fixed text around the two encoded values.
 */
#include "FormEncoding.h"
#include "SignInBody.h"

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

TEST(SignInBody, CarriesTheFixedTextAndTheValuesFormEncoded) {
    EXPECT_EQ(
        SignInBody(QStringLiteral("my.example.com"), QStringLiteral("de mo&x=1"),
                   QStringLiteral("p&ss=w rd")),
        QByteArray("MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://my.example.com"
                   "/aw-cgi/eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid="
                   "de+mo%26x%3D1&pass=p%26ss%3Dw+rd"));
}

// Both fields must stay in the body even for null strings.
TEST(SignInBody, SendsEmptyValuesAsEmpty) {
    EXPECT_TRUE(SignInBody(QStringLiteral("h"), QString(), QString()).endsWith("&pp=pass&userid=&pass="));
}
