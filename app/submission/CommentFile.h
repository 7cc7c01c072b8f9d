#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tolvam {

// The comment list file "fb.txt": one line of comments joined by "~", in Windows-1252.

// The reading rule: only the file's last line counts (CR LF, LF or CR alone end a line; a line end at
// the very end starts no further line); it is cut at every "~", empty pieces kept, nothing trimmed.
// An empty last line is an empty list.
QStringList ParseCommentList(const QByteArray& fileContent);

// The writing rule: the entries joined by "~", then CR LF. An empty list, or a list of one empty entry,
// is CR LF alone.
QByteArray CommentListBytes(const QStringList& comments);

// Reads the file by the reading rule. False, with the system's reason, when it cannot be opened or read.
bool ReadCommentFile(const QString& path, QStringList& comments, QString* error);

// Replaces the file whole by the writing rule, through a temporary file and a rename, so that a failed
// write leaves the old list in place. False, with the system's reason, when it cannot be written.
bool WriteCommentFile(const QString& path, const QStringList& comments, QString* error);

} // namespace tolvam
