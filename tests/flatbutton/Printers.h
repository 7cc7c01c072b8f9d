// Readable GoogleTest messages for Qt values.
#pragma once
#include "TestHelpers.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString() << '}';
}
