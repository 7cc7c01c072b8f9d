#pragma once

#include <QString>

// The texts of the sign-in subsystem: what the user sees, the file names and the fixed wire texts.
namespace tolvam::SignInTexts {

// Files in the data directory.
inline const QString kCacheFile = QStringLiteral("cache.htm");
inline const QString kPasswordFile = QStringLiteral("qlux.pwd");

// Completion handling of a form post.
inline const QByteArray kNotValid = QByteArrayLiteral("not valid");
inline const QString kLoginFailedText =
    QStringLiteral("Login appears to have failed. Check userid or password.");
inline const QString kLoginFailedTitle = QStringLiteral("Login Failed");
inline const QString kLoginFailedStatus = QStringLiteral("Login failed.");
inline const QString kRetrievingBefore = QStringLiteral("Retrieving ");
inline const QString kRetrievingAfter = QStringLiteral(" byte.");
inline const QString kRetrievalComplete = QStringLiteral("Retrieval complete.");

// Transport failures, as the error report quotes them.
inline const QString kStillExecuting = QStringLiteral("Still executing last request.");
inline const QString kBadAddress = QStringLiteral("The address is not a valid web address: %1");
inline const QString kTimedOut = QStringLiteral("The request timed out after %1 seconds.");
inline const QString kTooLarge = QStringLiteral("The response is larger than 32 MiB.");
inline const QString kHttpStatus = QStringLiteral("The site answered with HTTP status %1.");
inline const QString kCancelled = QStringLiteral("The request was cancelled.");

// The sign-in.
inline const QString kProcedure = QStringLiteral("cmdLogin");
inline const QString kLoggingIn = QStringLiteral("Logging in to auction site...");
inline const QString kLoginComplete = QStringLiteral("Login complete.");
inline const QString kSignInPath = QStringLiteral("/aw-cgi/eBayISAPI.dll");
inline const QByteArray kBodyStart =
    QByteArrayLiteral("MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://");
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
inline const QString kPasswordNotSaved = QStringLiteral("The password could not be saved in %1: %2");
inline const QString kPasswordNotDeleted =
    QStringLiteral("The saved password could not be deleted from %1: %2");

} // namespace tolvam::SignInTexts
