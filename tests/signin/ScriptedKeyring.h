#pragma once

#include "signin/PasswordStore.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tolvam::testing {

// A keyring for tests: one entry in memory (the tests' user's; another user id finds none), answers
// from the event loop as QtKeychain's jobs do. `answer` decides how the next calls end (Done does what
// was asked); `silent` keeps them from answering until Release(); `there` is what Answers tells.
class ScriptedKeyring : public QObject, public PasswordStore {
public:
    std::optional<QString> entry;
    Answer answer = Answer::Done;
    bool silent = false;
    bool locked = false; // what IsLocked tells
    bool there = true;   // what Answers tells
    QString user = QStringLiteral("demo");
    QStringList calls; // "Read", "Write", "Remove", "Answers", "IsLocked", in order

    void Read(const QString& userId, Done done) override {
        calls << QStringLiteral("Read");
        Reply(std::move(done), [this, userId] {
            if (!entry || userId != user)
                return Result{Answer::NotFound, {}, QStringLiteral("no entry")};
            return Result{Answer::Done, *entry, {}};
        });
    }
    void Write(const QString&, const QString& password, Done done) override {
        calls << QStringLiteral("Write");
        Reply(std::move(done), [this, password] {
            entry = password;
            return Result{Answer::Done, {}, {}};
        });
    }
    void Remove(const QString&, Done done) override {
        calls << QStringLiteral("Remove");
        Reply(std::move(done), [this] {
            entry.reset();
            return Result{Answer::Done, {}, {}};
        });
    }
    void Answers(std::chrono::milliseconds, Done done) override {
        calls << QStringLiteral("Answers");
        QTimer::singleShot(0, this, [this, done = std::move(done)] {
            done(Result{there ? Answer::Done : Answer::Unavailable, {}, {}});
        });
    }
    bool IsLocked(const QString&, std::chrono::milliseconds) override {
        calls << QStringLiteral("IsLocked");
        return locked;
    }

    // The calls held back while silent answer now, as `answer` then says.
    void Release() {
        silent = false;
        for (auto& pending : std::exchange(held_, {}))
            pending();
    }

private:
    template <typename Act> void Reply(Done done, Act act) {
        auto reply = [this, done = std::move(done), act] {
            QTimer::singleShot(0, this, [this, done, act] {
                done(answer == Answer::Done ? act() : Result{answer, {}, QStringLiteral("scripted failure")});
            });
        };
        if (silent)
            held_.push_back(std::move(reply));
        else
            reply();
    }

    std::vector<std::function<void()>> held_;
};

} // namespace tolvam::testing
