#include "core/NeverList.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace tolvam {
namespace {

constexpr char kComment = '#';
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The id a line names: the text before any comment, without the spaces around it.
QString IdOf(QByteArray line) {
    if (line.startsWith(kByteOrderMark))
        line.remove(0, kByteOrderMark.size());
    const qsizetype comment = line.indexOf(kComment);
    return QString::fromUtf8(comment < 0 ? line : line.left(comment)).trimmed();
}

} // namespace

QString NeverList::Key(const QString& userId) {
    return userId.trimmed().toCaseFolded();
}

NeverList NeverList::Parse(const QByteArray& content) {
    NeverList list;
    if (content.isEmpty())
        return list;
    QList<QByteArray> pieces = content.split('\n');
    // A line end at the very end closes the last line; it starts no further one.
    if (content.endsWith('\n'))
        pieces.removeLast();
    if (content.contains('\n') && !content.contains("\r\n"))
        list.lineEnd_ = QByteArrayLiteral("\n");
    for (QByteArray& piece : pieces) {
        if (piece.endsWith('\r'))
            piece.chop(1);
        QString id = IdOf(piece);
        list.lines_.push_back({std::move(piece), std::move(id)});
    }
    list.Rebuild();
    return list;
}

QByteArray NeverList::Bytes() const {
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.bytes + lineEnd_;
    return bytes;
}

bool NeverList::Contains(const QString& userId) const {
    return keys_.contains(Key(userId));
}

QStringList NeverList::Partners() const {
    QStringList partners;
    QSet<QString> seen;
    for (const Line& line : lines_) {
        if (line.id.isEmpty() || seen.contains(Key(line.id)))
            continue;
        seen.insert(Key(line.id));
        partners << line.id;
    }
    return partners;
}

NeverList::Change NeverList::Add(const QString& userId) {
    const QString id = userId.trimmed();
    if (id.isEmpty() || id.contains(QLatin1Char(kComment)) || id.contains(QLatin1Char('\n')) ||
        id.contains(QLatin1Char('\r')))
        return Change::CannotStore;
    if (Contains(id))
        return Change::Unchanged;
    lines_.push_back({id.toUtf8(), id});
    keys_.insert(Key(id));
    return Change::Done;
}

NeverList::Change NeverList::Remove(const QString& userId) {
    if (!Contains(userId))
        return Change::Unchanged;
    const QString key = Key(userId);
    lines_.erase(
        std::remove_if(lines_.begin(), lines_.end(),
                       [&key](const Line& line) { return !line.id.isEmpty() && Key(line.id) == key; }),
        lines_.end());
    Rebuild();
    return Change::Done;
}

void NeverList::Rebuild() {
    keys_.clear();
    for (const Line& line : lines_)
        if (!line.id.isEmpty())
            keys_.insert(Key(line.id));
}

std::optional<NeverList> ReadNeverFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.exists())
        return NeverList();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return NeverList::Parse(content);
}

bool EditNeverFile(const QString& path, const QString& userId, bool add, NeverList::Change* change,
                   NeverList* after, QString* error) {
    std::optional<NeverList> list = ReadNeverFile(path, error);
    if (!list)
        return false;
    *change = add ? list->Add(userId) : list->Remove(userId);
    if (*change == NeverList::Change::Done) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(list->Bytes()) < 0 || !file.commit()) {
            if (error)
                *error = file.errorString();
            return false;
        }
    }
    if (after)
        *after = std::move(*list);
    return true;
}

} // namespace tolvam
