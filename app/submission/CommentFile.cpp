#include "submission/CommentFile.h"

#include "net/FormEncoding.h"
#include "submission/SubmissionTexts.h"

#include <QFile>
#include <QSaveFile>

namespace tolvam {

using namespace SubmissionTexts;

namespace {

// The last line of the text. One line end at the very end of the file (CR LF, LF or CR) closes the
// last line; it does not start an empty one.
QByteArray LastLine(const QByteArray& content) {
    qsizetype end = content.size();
    if (end > 0 && content[end - 1] == '\n')
        --end;
    if (end > 0 && content[end - 1] == '\r')
        --end;
    qsizetype start = end;
    while (start > 0 && content[start - 1] != '\n' && content[start - 1] != '\r')
        --start;
    return content.mid(start, end - start);
}

} // namespace

QStringList ParseCommentList(const QByteArray& fileContent) {
    const QByteArray line = LastLine(fileContent);
    if (line.isEmpty())
        return {};
    return FromAnsi(line).split(QLatin1Char(kCommentSeparator), Qt::KeepEmptyParts);
}

QByteArray CommentListBytes(const QStringList& comments) {
    return ToAnsi(comments.join(QLatin1Char(kCommentSeparator))) + kLineEnd;
}

bool ReadCommentFile(const QString& path, QStringList& comments, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    comments = ParseCommentList(content);
    return true;
}

bool WriteCommentFile(const QString& path, const QStringList& comments, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(CommentListBytes(comments)) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace tolvam
