#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace tolvam {

// How a step of a long operation signals that it failed: the message is what the error report quotes.
// The report takes the message as it is; the narrow text for what() is made only if someone asks,
// since a page with many unreadable records fails many steps in a row.
class Failure : public std::exception {
public:
    explicit Failure(const QString& message) : message_(message) {}
    const QString& Message() const { return message_; }
    const char* what() const noexcept override {
        if (what_.isNull())
            what_ = message_.toUtf8();
        return what_.constData();
    }

private:
    QString message_;
    mutable QByteArray what_;
};

} // namespace tolvam
