#include "signin/SignInBody.h"

#include "net/FormEncoding.h"
#include "signin/SignInTexts.h"

namespace tolvam {

QByteArray SignInBody(const QString& accountHost, const QString& userId, const QString& password) {
    using namespace SignInTexts;
    return kBodyStart + ToAnsi(accountHost) + kBodyReturnPath + FormValue(userId) + kBodyPassword +
           FormValue(password);
}

} // namespace tolvam
