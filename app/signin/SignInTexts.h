/*
 * Holds the sign-in constants, defined inline so that the files including this header share one
 * object of each. The kBody pieces are fragments that SignInBody joins in a fixed order, so a
 * change at the edge of one must fit its neighbour. Texts with %1 and %2 are patterns to be filled
 * in before they are shown.
 */
#pragma once

#include <QString>

// The texts of the sign-in subsystem: what the user sees, the file names and the fixed wire texts.
namespace tolvam::SignInTexts {

// The saved password: its entry in the desktop keyring, and the file where no keyring answers.
inline const QString kKeyringService = QStringLiteral("Tolvamere");
// A saved entry goes by this name and the service above; changing either leaves earlier entries
// behind under the old name.
inline const QString kKeyringKey = QStringLiteral("saved password");
inline const QString kPasswordFile = QStringLiteral("qlux.pwd");
// Carries its article so that it fits inside a sentence, as in "could not be saved in the keyring:
// ...".
inline const QString kKeyring = QStringLiteral("the keyring");
inline const QString kSavedInFile = QStringLiteral("Password saved in a file, since no keyring answered.");
// The 5 is plain text and follows no variable, so a different waiting time needs a new text.
inline const QString kKeyringSilent = QStringLiteral("The keyring did not answer within 5 seconds.");

// The sign-in.
inline const QString kProcedure = QStringLiteral("cmdLogin");
inline const QString kLoggingIn = QStringLiteral("Logging in to auction site...");
inline const QString kLoginComplete = QStringLiteral("Login complete.");
inline const QString kSignInPath = QStringLiteral("/aw-cgi/eBayISAPI.dll");
// Ends inside the ru value, so the host must follow at once and without a scheme.
inline const QByteArray kBodyStart =
    QByteArrayLiteral("MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://");
// Its leading "/" ends the host, and its last "userid=" takes the user id: for U and P the body
// closes with "&pp=pass&userid=U&pass=P".
inline const QByteArray kBodyReturnPath =
    QByteArrayLiteral("/aw-cgi/eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid=");
inline const QByteArray kBodyPassword = QByteArrayLiteral("&pass=");

// The sign-in dialog.
inline const QString kDialogCaption = QStringLiteral("Login");
inline const QString kUserIdLabel = QStringLiteral("User ID");
inline const QString kPasswordLabel = QStringLiteral("Password");
inline const QString kSavePassword = QStringLiteral("Save Password For Future Use");
inline const QString kOk = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("Cancel");
inline const QString kUserIdName = QStringLiteral("user ID");
inline const QString kPasswordName = QStringLiteral("password");
inline const QString kCannotSend =
    QStringLiteral("The %1 contains the character \"%2\", which the auction site cannot receive. "
                   "Please type it without that character.");
inline const QString kPasswordNotSaved = QStringLiteral("The password could not be saved in %1: %2");
inline const QString kPasswordNotDeleted =
    QStringLiteral("The saved password could not be deleted from %1: %2");

} // namespace tolvam::SignInTexts
