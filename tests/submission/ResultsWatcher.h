#pragma once

#include "window/frmResults.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <vector>

namespace tolvam::testing {

// Answers every results window as it opens, as the user would: notes what it shows, then presses "OK".
class ResultsWatcher : public QObject {
public:
    struct Shown {
        QString caption;
        QString report;  // the report as the run set it, CR LF line ends
        QString boxText; // what the text box shows
        QString summary;
        bool atTop = false; // the text box scrolled to its first line
        bool modal = false;
    };

    ResultsWatcher() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ResultsWatcher::Poll);
        timer_.start();
    }

    std::vector<Shown> shown;

private:
    void Poll() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* results = qobject_cast<frmResults*>(window);
            if (!results || !results->isVisible())
                continue;
            shown.push_back({results->windowTitle(), results->Text(), results->txtResults->toPlainText(),
                             results->lblSummary->text(),
                             results->txtResults->verticalScrollBar()->value() == 0, results->isModal()});
            results->cmdLogin_Click();
        }
    }

    QTimer timer_;
};

} // namespace tolvam::testing
