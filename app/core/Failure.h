#pragma once

#include <QString>
#include <stdexcept>

namespace tolvam {

// How a step of a long operation signals that it failed: the message is what the error report quotes.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

} // namespace tolvam
