#pragma once

#include "core/Desktop.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <functional>

class QListWidget;

namespace tolvam {

class Desktop;
struct Settings;

// The comment list editor "Feedbacks": its own copy of "fb.txt", read when it opens and written back
// whenever it closes, whatever closes it. The main window's copy is not touched. A file that exists
// but cannot be read is left as it is, unless the user changes the (then empty) list.
class frmFB : public QDialog {
    Q_OBJECT

public:
    frmFB(Desktop& desktop, const Settings& settings, QWidget* parent = nullptr);

    // Empties the list box and fills it from the file.
    void LoadList();
    // Replaces the file with the list box's entries.
    void SaveList();

    QListWidget* lstFB = nullptr;
    QWidget* cmdAdd = nullptr;
    QWidget* cmdEdit = nullptr;
    QWidget* cmdDelete = nullptr;
    QWidget* cmdOK = nullptr;

    // What the Add and Edit prompts show under their box as a comment is typed: the characters left
    // under the site's limit. The main window counts them for its selected transaction, or the one
    // the comment is longest for; by itself the editor counts the comment as written.
    PromptRemarks commentRemarks;

public slots:
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdOK_Click();

    // Every way of closing (OK, the close box, Escape) ends here: the list is saved first (not when
    // the file could not be read and the list was not changed).
    void done(int result) override;

private:
    // The Add prompt, and the Edit prompt for the entry at `edited`, offering `text`.
    void OpenAddPrompt(const QString& text);
    void OpenEditPrompt(const QPersistentModelIndex& edited, const QString& text);
    // False, after a warning, for a comment the file's code page cannot carry or whose braces are
    // wrong (its placeholders: CheckPlaceholders); `again` runs once the warning is closed.
    bool Storable(const QString& comment, std::function<void()> again);
    // A message box over the editor (or `over`), not waited for; the file's name and the system's
    // reason are in the text. `closed`, when given, runs once it is closed.
    void Warn(const QString& text, QWidget* over = nullptr, std::function<void()> closed = {});

    Desktop& desktop_;
    const Settings& settings_;
    bool unreadable_ = false; // the file exists but could not be read: the list shown is not its list
    bool changed_ = false;    // the user added, edited or deleted an entry
};

} // namespace tolvam
