#pragma once

class QSaveFile;

namespace tolvam {

// Opens a QSaveFile for writing with owner read/write only, before any byte is written: the content
// goes to a temporary file beside the target, and commit() replaces the old file whole.
bool OpenPrivate(QSaveFile& file);

} // namespace tolvam
