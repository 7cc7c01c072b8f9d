#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace tolvam {

// The state sign-in, retrieval and submission share for the whole run, whichever face (the window or
// the command line) drives them. There is no signed-in flag: the site's cookie says that.
struct Session {
    QString userId;
    QString userPassword;
    QString lastUserId;           // the user id the sign-in dialog opens with: the last one signed in with
    bool requestDone = false;     // set by the completion handler when a post's answer is complete
    bool responseRefused = false; // the last completed post's answer said "not valid"
    // The sign-in's user id or password reads differently in another charset: refused in one its answer
    // does not declare, it goes once more in the declared one.
    bool signInMayRetry = false;
    QStringList fbList;         // the comment list, as read from "fb.txt"
    std::int32_t lastPick = -1; // the index of the comment drawn last, across runs
    QByteArray passToken;       // cut from every transactions page, posted with every feedback
    // The user id the listed transactions were retrieved for: only that user's sign-in may post them.
    QString listedUserId;
    QString fbListUnread; // why "fb.txt" could not be read (a missing file); empty when it was
    // Uniform in [0, 1): the random comment choice. Tests put a fixed sequence here.
    std::function<double()> randomUniform;
};

} // namespace tolvam
