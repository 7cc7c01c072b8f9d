#include "core/PrivateFile.h"

#include <QSaveFile>

namespace tolvam {

bool OpenPrivate(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On an open QSaveFile this changes the temporary file, so the mode travels with the rename.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace tolvam
