#pragma once

#include "core/Words.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace tolvam {

// What kind of thing went wrong: what the program decides by (a post the site refused with a 4xx is
// no failure for a row left before; the command line's exit code), never by the words.
enum class FailureKind {
    Other,         // words from elsewhere (a standard exception, a test)
    TimedOut,      // the request's time limit ran out
    Connection,    // the connection failed or closed early, a proxy, a certificate, a redirect elsewhere
    HttpStatus,    // the site answered with an HTTP status of 400 or above (HttpStatus())
    RefusedBySite, // the site's answer said "not valid"
    NotSignedIn,   // a page was not a signed-in user's
    Reading,       // a page could not be read where a marker was looked for
    File,          // a file could not be read or written
    Cancelled,     // the user's stop abandoned the request
    Charset,       // a text the site's character set cannot carry
    Address,       // an address that is not a web address
    Busy,          // a request was still under way
    TooLarge,      // the answer was larger than the program takes
    TooLong,       // a comment longer than the site takes, not sent
};

// Which part of an operation a failure belongs to, as the command line's line names it.
struct FailureStage {
    enum class Part { None, SignIn, Retrieval, Page, Feedback };
    FailureStage() = default;
    FailureStage(Part stagePart, int stagePage = 0, QString stagePartner = QString()) // NOLINT
        : part(stagePart), page(stagePage), partner(std::move(stagePartner)) {}

    Part part = Part::None;
    int page = 0;    // Part::Page
    QString partner; // Part::Feedback, when known
};

// How a step of a long operation signals that it failed: its kind, the HTTP status where there is
// one, the stage the step runner was at, and its words. The error report shows Message(), the
// words in the user's language; the history and JSON keep Source(), the English words.
class Failure : public std::exception {
public:
    // Words that are not the program's (a standard exception, a test's): the same in every language.
    explicit Failure(const QString& message) : words_(Words::Plain(message)) {}
    Failure(FailureKind kind, Words words, int httpStatus = 0)
        : kind_(kind), httpStatus_(httpStatus), words_(std::move(words)) {}

    FailureKind Kind() const { return kind_; }
    int HttpStatus() const { return httpStatus_; }
    const Words& Said() const { return words_; }
    QString Message() const { return words_.Text(); }
    QString Source() const { return words_.Source(); }
    const FailureStage& Stage() const { return stage_; }
    void SetStage(FailureStage stage) { stage_ = std::move(stage); }

    const char* what() const noexcept override {
        if (what_.isNull())
            what_ = Message().toUtf8();
        return what_.constData();
    }

private:
    FailureKind kind_ = FailureKind::Other;
    int httpStatus_ = 0;
    Words words_;
    FailureStage stage_;
    mutable QByteArray what_;
};

} // namespace tolvam
