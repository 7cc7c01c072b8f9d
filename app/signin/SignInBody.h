#pragma once

#include "core/CodePage.h"

#include <QByteArray>
#include <QString>

namespace tolvam {

// The body of the sign-in post: the fixed text naming the account host as return address, then the
// user id and the password as form values, in the site's character set.
QByteArray SignInBody(const QString& accountHost, const QString& userId, const QString& password,
                      const CodePage& codePage = CodePage());

} // namespace tolvam
