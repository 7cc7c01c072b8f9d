/*
 * Pins the sign-in form body byte for byte: the host lands in the ru value, user ID and password
 * go last and form-encoded, a space as + and & as %26, and empty values stay empty.
 */
#include "signin/SignInBody.h"

#include <gtest/gtest.h>

using namespace tolvam;

TEST(SignInBody, CarriesTheFixedTextAndTheValuesFormEncoded) {
    EXPECT_EQ(
        SignInBody(QStringLiteral("my.example.com"), QStringLiteral("de mo&x=1"),
                   QStringLiteral("p&ss=w rd")),
        QByteArray("MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://my.example.com"
                   "/aw-cgi/eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid="
                   "de+mo%26x%3D1&pass=p%26ss%3Dw+rd"));
}

TEST(SignInBody, SendsEmptyValuesAsEmpty) {
    EXPECT_TRUE(SignInBody(QStringLiteral("h"), QString(), QString()).endsWith("&pp=pass&userid=&pass="));
}
