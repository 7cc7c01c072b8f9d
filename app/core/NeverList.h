#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tolvam {

// The partners the user never leaves feedback for: "never.txt" in the data folder, a plain text file
// the user may edit by hand. One user id a line; "#" starts a comment, to the line's end; blank lines
// and spaces around an id mean nothing. Ids match without regard to case, as the site's do. Editing
// keeps every other line as it was, byte for byte, comments and blank lines included.
inline const QString kNeverFile = QStringLiteral("never.txt");

class NeverList {
public:
    // How an edit went: done, nothing to do (listed already; not listed), or an id the file cannot hold
    // (empty, or with "#" or a line break in it).
    enum class Change { Done, Unchanged, CannotStore };

    // Reads the file's text (UTF-8; CR LF or LF line ends).
    static NeverList Parse(const QByteArray& content);
    // The text to write: every line kept, each ended by the file's line end (CR LF for a new file).
    QByteArray Bytes() const;

    bool Contains(const QString& userId) const;
    bool IsEmpty() const { return keys_.isEmpty(); }
    // The listed ids in the file's order, each once, spelt as its first line spells it.
    QStringList Partners() const;
    // The folded ids, for matching a row without the lines.
    const QSet<QString>& Keys() const { return keys_; }

    // Adds a line with the id at the end.
    Change Add(const QString& userId);
    // Drops every line that names the id (a hand edit may have listed it twice); comment lines stay.
    Change Remove(const QString& userId);

    // The form an id is matched in.
    static QString Key(const QString& userId);

private:
    struct Line {
        QByteArray bytes; // as read, without its line end
        QString id;       // the id it names, as written; empty for a comment or blank line
    };
    void Rebuild();

    std::vector<Line> lines_;
    QByteArray lineEnd_ = QByteArrayLiteral("\r\n");
    QSet<QString> keys_;
};

// The file: a missing file is an empty list. Nothing, with the system's reason, when it is there but
// cannot be read.
std::optional<NeverList> ReadNeverFile(const QString& path, QString* error);
// Reads the file afresh (a hand edit since is kept), adds or removes the id and, when that changed
// anything, replaces the file whole through a temporary file and a rename. `*after` gets the list as
// it now is. A file that cannot be read or written is left as it was: false, with the reason.
bool EditNeverFile(const QString& path, const QString& userId, bool add, NeverList::Change* change,
                   NeverList* after, QString* error);

} // namespace tolvam
