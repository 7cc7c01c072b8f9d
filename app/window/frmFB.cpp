#include "window/frmFB.h"

#include "core/CodePage.h"
#include "core/Desktop.h"
#include "core/Settings.h"
#include "submission/CommentFile.h"
#include "submission/CommentLimit.h"
#include "submission/CommentPlaceholders.h"
#include "submission/SubmissionTexts.h"
#include "window/HoverButtons.h"
#include "window/KeyboardAccess.h"
#include "window/Look.h"

#include <QFileInfo>
#include <QListWidget>
#include <QShortcut>

namespace tolvam {
namespace {

constexpr QSize kClientSize(392, 236);
constexpr QRect kListPlace(10, 10, 280, 216);
constexpr QRect kAddPlace(300, 10, 83, 26);
constexpr QRect kEditPlace(300, 44, 83, 26);
constexpr QRect kDeletePlace(300, 78, 83, 26);
constexpr QRect kOkPlace(300, 200, 83, 26);

} // namespace

frmFB::frmFB(Desktop& desktop, const Settings& settings, QWidget* parent)
    : QDialog(parent), desktop_(desktop), settings_(settings) {
    using namespace SubmissionTexts;
    commentRemarks = [limit = settings.commentLimit](const QString& comment) {
        return CommentRemark(comment, limit);
    };
    setWindowTitle(kEditorCaption);
    setFixedSize(kClientSize);
    setFont(look::ApplicationFont());
    look::PaintWindow(this);
    look::CentreOnScreen(this);

    lstFB = new QListWidget(this);
    lstFB->setGeometry(kListPlace);
    lstFB->setFont(look::Arial(8.25));
    lstFB->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFB->setSortingEnabled(false);
    connect(lstFB, &QListWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });

    cmdAdd = look::CommandButton(this, kAdd, kAddPlace);
    HoverButtons::OnClick(cmdAdd, this, [this] { cmdAdd_Click(); });
    cmdEdit = look::CommandButton(this, kEdit, kEditPlace);
    HoverButtons::OnClick(cmdEdit, this, [this] { cmdEdit_Click(); });
    cmdDelete = look::CommandButton(this, kDelete, kDeletePlace);
    HoverButtons::OnClick(cmdDelete, this, [this] { cmdDelete_Click(); });
    cmdOK = look::CommandButton(this, kOk, kOkPlace);
    HoverButtons::OnClick(cmdOK, this, [this] { cmdOK_Click(); });

    auto* keyboard = new KeyboardAccess(this);
    keyboard->AddButton(cmdAdd, QKeySequence(Qt::ALT | Qt::Key_A));
    keyboard->AddButton(cmdEdit, QKeySequence(Qt::ALT | Qt::Key_E));
    keyboard->AddButton(cmdDelete, QKeySequence(Qt::ALT | Qt::Key_D));
    keyboard->AddButton(cmdOK);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, lstFB, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &frmFB::cmdDelete_Click);

    LoadList();
    // Ready for the keyboard: the first comment selected, the arrows and Delete acting on the list.
    if (lstFB->count() > 0)
        lstFB->setCurrentRow(0);
    lstFB->setFocus();
}

void frmFB::LoadList() {
    lstFB->clear();
    const QString path = settings_.FilePath(SubmissionTexts::kCommentFile);
    QStringList comments;
    QString error;
    unreadable_ = false;
    if (ReadCommentFile(path, comments, &error)) {
        lstFB->addItems(comments);
        // Here they can be mended; a run never draws them.
        if (const QString wrong = WrongListEntries(path, comments); !wrong.isEmpty())
            Warn(wrong);
    } else if (QFileInfo::exists(path)) { // a missing file is an empty list, as on the first start
        // The empty list shown is not the user's list: it must not replace the file on closing.
        unreadable_ = true;
        Warn(SubmissionTexts::kCommentFileUnreadable.arg(path, error));
    }
}

void frmFB::SaveList() {
    QStringList comments;
    for (int i = 0; i < lstFB->count(); ++i)
        comments << lstFB->item(i)->text();
    const QString path = settings_.FilePath(SubmissionTexts::kCommentFile);
    QString error;
    if (!WriteCommentFile(path, comments, &error))
        Warn(SubmissionTexts::kCommentFileUnwritable.arg(path, error),
             parentWidget()); // the editor is closing
}

// The prompts are not waited for: the editor may be open while a run waits beneath it.
// A refused answer opens its prompt again with the text as typed, to be mended rather than typed anew.
void frmFB::cmdAdd_Click() {
    OpenAddPrompt(QString());
}

void frmFB::OpenAddPrompt(const QString& text) {
    desktop_.OpenPrompt(
        this, SubmissionTexts::kAddTitle, SubmissionTexts::kAddPrompt, text,
        [this](const std::optional<QString>& answer) {
            if (!answer || answer->isEmpty() ||
                !Storable(*answer, [this, typed = *answer] { OpenAddPrompt(typed); }))
                return;
            lstFB->addItem(*answer);
            lstFB->setCurrentRow(lstFB->count() - 1);
            changed_ = true;
        },
        commentRemarks);
}

void frmFB::cmdEdit_Click() {
    QListWidgetItem* item = lstFB->currentItem();
    if (!item || !item->isSelected())
        return;
    OpenEditPrompt(lstFB->indexFromItem(item), item->text());
}

void frmFB::OpenEditPrompt(const QPersistentModelIndex& edited, const QString& text) {
    desktop_.OpenPrompt(
        this, SubmissionTexts::kEditTitle, SubmissionTexts::kEditPrompt, text,
        [this, edited](const std::optional<QString>& answer) {
            // An entry deleted meanwhile is not edited, nor asked for again.
            if (!answer || answer->isEmpty() || !edited.isValid() ||
                !Storable(*answer, [this, edited, typed = *answer] {
                    if (edited.isValid())
                        OpenEditPrompt(edited, typed);
                }))
                return;
            lstFB->itemFromIndex(edited)->setText(*answer);
            changed_ = true;
        },
        commentRemarks);
}

void frmFB::cmdDelete_Click() {
    QListWidgetItem* item = lstFB->currentItem();
    if (!item || !item->isSelected())
        return;
    // The entry that takes its place (or the new last one) is selected, so Delete can be repeated.
    const int row = lstFB->row(item);
    delete item;
    if (lstFB->count() > 0)
        lstFB->setCurrentRow(std::min(row, lstFB->count() - 1));
    changed_ = true;
}

void frmFB::cmdOK_Click() {
    accept();
}

void frmFB::done(int result) {
    // A list that could not be read is written back only when the user has made one here.
    if (!unreadable_ || changed_)
        SaveList();
    QDialog::done(result);
}

bool frmFB::Storable(const QString& comment, std::function<void()> again) {
    // The file holds Windows-1252 only: any other character would come back as a different one.
    const QString lost = FirstUnencodable(comment);
    if (!lost.isEmpty()) {
        Warn(SubmissionTexts::kCannotStore.arg(lost), nullptr, std::move(again));
        return false;
    }
    const PlaceholderProblem braces = CheckPlaceholders(comment);
    if (!braces.IsEmpty())
        Warn(braces.words.Text(), nullptr, std::move(again));
    return braces.IsEmpty();
}

void frmFB::Warn(const QString& text, QWidget* over, std::function<void()> closed) {
    desktop_.OpenMessage(over ? over : this, text, Desktop::Icon::Exclamation, std::move(closed));
}

} // namespace tolvam
