#pragma once

#include <QByteArray>
#include <QString>

namespace tolvam {

// The body of the sign-in post: the fixed text naming the account host as return address, then the
// user id and the password as form values.
QByteArray SignInBody(const QString& accountHost, const QString& userId, const QString& password);

} // namespace tolvam
