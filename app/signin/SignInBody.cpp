/*
 * Joins fixed wire texts with three values in one code page: the host as encoded bytes, the user
 * id and password through FormValue.
 */
#include "signin/SignInBody.h"

#include "net/FormEncoding.h"
#include "signin/SignInTexts.h"

namespace tolvam {

QByteArray SignInBody(const QString& accountHost, const QString& userId, const QString& password,
                      const CodePage& codePage) {
    using namespace SignInTexts;
    return kBodyStart + codePage.Encode(accountHost) + kBodyReturnPath + FormValue(userId, codePage) +
           kBodyPassword + FormValue(password, codePage);
}

} // namespace tolvam
