// The program in other languages: every text a person reads goes through translation (a pseudo-language
// made at test time marks each translated text), German and French texts show whole in the fixed
// layout, and what the site receives does not depend on the language.
#include "PseudoLanguage.h"
#include "ScreenGrab.h"
#include "SiteFixture.h"
#include "VisibleTexts.h"
#include "cli/Command.h"
#include "core/AppInfo.h"
#include "core/Language.h"
#include "signin/PasswordKeeper.h"
#include "window/TransactionGrid.h"
#include "window/WindowHistory.h"
#include "window/frmFB.h"
#include "window/frmHelp.h"
#include "window/frmHistory.h"
#include "window/frmLogin.h"
#include "window/frmResults.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tolvam;
using namespace tolvam::testing;

namespace {

const QString kTranslations = QStringLiteral(TOLVAM_TRANSLATIONS_DIR);
const QString kComment = QStringLiteral("Smooth trade, many thanks");

class Translated : public SiteFixture {
protected:
    void TearDown() override {
        Close();
        Language::Install(Language::kEnglish);
    }

    // Signs in, gets the list of 3 transactions and leaves feedback for all of them with one comment;
    // `look` is called with each window as it shows: the sign-in dialog, the results window.
    void RunOnce(const std::function<void(QWidget*)>& look) {
        ASSERT_NO_FATAL_FAILURE(Open({QStringLiteral("--transactions"), QStringLiteral("3")}));
        QTimer::singleShot(0, main.get(), [this, look] {
            if (auto* dialog = main->findChild<frmLogin*>(); dialog && dialog->isVisible())
                look(dialog);
        });
        SignIn();
        Click("cmdGetFeedback_Click");
        ASSERT_EQ(main->grid1->List().Count(), 3);
        main->optSpecific->setChecked(true);
        main->txtFB->setText(kComment);
        QTimer results;
        QObject::connect(&results, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<frmResults*>(window); shown && shown->isVisible()) {
                    look(shown);
                    shown->cmdLogin_Click();
                }
        });
        results.start(5);
        Click("cmdLeaveFeedback_Click", 0);
    }

    // The words the site and the test put into the windows: names, titles and the comment.
    QStringList Data() const {
        QStringList data{kComment,
                         QStringLiteral("demo"),
                         frmHelp::VersionText(kVersionMajor, kVersionMinor),
                         settings.bannerCaption,
                         settings.supportAddress,
                         settings.productPage};
        for (int row = 0; row < main->grid1->List().Count(); ++row)
            for (int column = 0; column < kTransactionColumnCount; ++column)
                data << main->grid1->List().Row(row).Column(column);
        std::sort(data.begin(), data.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return data;
    }
};

void ExpectAllMarked(QWidget* window, const QStringList& data) {
    for (const QString& text : VisibleTexts(window))
        EXPECT_EQ(Unmarked(text, data), QString())
            << window->metaObject()->className() << ": \"" << text.toStdString() << "\"";
}

TEST_F(Translated, EveryTextOfTheWindowsGoesThroughTranslation) {
    PseudoLanguage pseudo(kTranslations + QStringLiteral("/tolvamere_de.ts"));
    ASSERT_GT(pseudo.TextCount(), 100);
    QCoreApplication::installTranslator(&pseudo);

    std::vector<QWidget*> looked;
    QStringList seen; // the dialogs' texts, checked once the run's data is known
    ASSERT_NO_FATAL_FAILURE(RunOnce([&](QWidget* window) {
        looked.push_back(window);
        for (const QString& text : VisibleTexts(window))
            seen << QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('|') + text;
    }));
    ASSERT_EQ(looked.size(), 2u) << "the sign-in dialog and the results window";
    const QStringList data = Data();
    for (const QString& entry : seen)
        EXPECT_EQ(Unmarked(entry.section(QLatin1Char('|'), 1), data), QString()) << entry.toStdString();

    main->show();
    ExpectAllMarked(main.get(), data);
    for (const auto& box : desktop.boxes) {
        EXPECT_EQ(Unmarked(box.text, data), QString()) << box.text.toStdString();
        EXPECT_EQ(Unmarked(box.title, data), QString()) << box.title.toStdString();
    }

    frmFB editor(desktop, settings, main.get());
    editor.show();
    ExpectAllMarked(&editor, data);
    frmHelp help(desktop, settings, main.get());
    help.show();
    ExpectAllMarked(&help, data);
    frmHistory* history = main->history->ShowWindow();
    ASSERT_NE(history, nullptr);
    ExpectAllMarked(history, data);

    QCoreApplication::removeTranslator(&pseudo);
}

TEST_F(Translated, CommandLineHelpGoesThroughTranslation) {
    PseudoLanguage pseudo(kTranslations + QStringLiteral("/tolvamere_fr.ts"));
    QCoreApplication::installTranslator(&pseudo);
    const auto commands = cli::Command::All();
    QStringList help{cli::Command::ProgramHelp(commands)};
    QStringList words{QStringLiteral("tolvam-cli")}; // the program's name and its commands are not words
    for (const auto& command : commands) {
        help << command->HelpText();
        words << command->Name();
    }
    // Option names, and the format names they take, are what the user types.
    static const QRegularExpression kTyped(QStringLiteral("--?[a-z][a-z-]*|\\btable\\b|\\bcsv\\b|\\bjson\\b|"
                                                          "\\btext\\b"));
    for (QString text : help) {
        text.remove(kTyped);
        EXPECT_EQ(Unmarked(text, words), QString()) << text.toStdString();
    }
    QCoreApplication::removeTranslator(&pseudo);
}

// Where a text of the window does not show whole: a label, option or check box narrower than its text,
// a wrapped text taller than its place, a flat button's caption wider than its face.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits)
                cut << name + QStringLiteral(": ") + label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty() && button->sizeHint().width() > button->width()) {
            cut << name + QStringLiteral(": ") + button->text();
        }
        // The control library's flat button: its caption on one line inside the 2-pixel edges, in the
        // font the library draws it with (the family at whole points, as a character height in pixels).
        const QString caption = widget->property("Caption").toString();
        QFont face(widget->font().family());
        face.setPixelSize(-qRound(1.0 - qRound(widget->font().pointSizeF()) * widget->logicalDpiY() / 72.0));
        if (!caption.isEmpty() && QFontMetrics(face).horizontalAdvance(caption) > widget->width() - 4)
            cut << name + QStringLiteral(": ") + caption;
    }
    return cut;
}

void ExpectWhole(QWidget* window) {
    EXPECT_EQ(CutTexts(window).join(QLatin1Char('\n')).toStdString(), "")
        << window->metaObject()->className();
}

// Also writes the pictures of the main window, the sign-in dialog and the results in German and French.
TEST_F(Translated, EveryTextShowsWholeInEveryLanguage) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(Language::Install(language));
        const auto picture = [&language](QWidget& window, const char* name) {
            if (language != Language::kEnglish)
                GrabShown(
                    window,
                    QStringLiteral("%1-%2.png").arg(QLatin1String(name), language).toLatin1().constData());
        };
        ASSERT_NO_FATAL_FAILURE(RunOnce([&](QWidget* window) {
            ExpectWhole(window);
            if (qobject_cast<frmResults*>(window))
                picture(*window, "results-window");
        }));
        main->show();
        ExpectWhole(main.get());
        picture(*main, "main-window");
        {
            frmFB editor(desktop, settings, main.get());
            editor.show();
            ExpectWhole(&editor);
            frmHelp help(desktop, settings, main.get());
            help.show();
            ExpectWhole(&help);
            PasswordKeeper keeper(settings, nullptr);
            frmLogin login(desktop, keeper);
            login.Prepare(QStringLiteral("secret"));
            picture(login, "login-dialog");
        }
        Close();
    }
}

// The results' summary with every count a run can give wraps under itself, and the report starts
// below it, in every language.
TEST_F(Translated, TheResultsSummaryWithEveryCountShowsWhole) {
    FeedbackCounts counts;
    counts.left = 120;
    counts.notLeft = 3;
    counts.alreadyLeft = 2;
    counts.skipped = 14;
    counts.neverListed = 5;
    counts.notAttempted = 40;
    counts.beyondLimit = 7;
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(Language::Install(language));
        frmResults results;
        results.SetSummary(counts);
        ExpectWhole(&results);
        EXPECT_GE(results.txtResults->y(), results.lblSummary->geometry().bottom());
    }
}

// A German run posts exactly what an English run posts: the forms' fields and values never depend on
// the language the program speaks.
TEST_F(Translated, AGermanRunSendsTheSiteWhatAnEnglishRunSends) {
    const auto run = [this](const QString& language) {
        EXPECT_TRUE(Language::Install(language));
        RunOnce([](QWidget*) {});
        const QJsonArray requests = SiteRequests();
        Close();
        return QJsonDocument(requests).toJson();
    };
    const QByteArray english = run(Language::kEnglish);
    const QByteArray german = run(QStringLiteral("de"));
    EXPECT_EQ(Language::Current(), QStringLiteral("de"));
    EXPECT_TRUE(english.contains("LeaveMultipleFeedback"));
    EXPECT_EQ(german.toStdString(), english.toStdString());
}

TEST(Language, TheSettingChoosesAndTheSystemOtherwise) {
    const struct {
        const char* setting;
        const char* system;
        const char* chosen;
    } cases[] = {
        {"", "de_DE", "de"},   {"", "fr_CA", "fr"},   {"", "es_ES", "en"},   {"", "C", "en"},
        {"en", "de_DE", "en"}, {"de", "en_US", "de"}, {"FR", "en_GB", "fr"}, {"fr_BE", "C", "fr"},
        {"xx", "de_AT", "de"}, {" de ", "C", "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Language::Choose(QLatin1String(c.setting), QLocale(QLatin1String(c.system))),
                  QLatin1String(c.chosen))
            << c.setting << " / " << c.system;
}

TEST(Language, DatesForTheUserFollowTheLanguage) {
    const QDateTime time(QDate(2026, 12, 16), QTime(9, 30, 5));
    const struct {
        const char* language;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {"en", "2026-12-16", "2026-12-16 09:30:05"},
        {"de", "16.12.2026", "16.12.2026 09:30:05"},
        {"fr", "16/12/2026", "16/12/2026 09:30:05"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Language::Install(QLatin1String(c.language), QLocale(QLatin1String(c.language))));
        EXPECT_EQ(LocalDateText(time.date()), QLatin1String(c.date));
        EXPECT_EQ(LocalDateTimeText(time), QLatin1String(c.dateTime));
    }
    Language::Install(Language::kEnglish);
}

} // namespace
