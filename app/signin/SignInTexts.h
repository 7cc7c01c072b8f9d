#pragma once

#include "core/UiText.h"

#include <QString>

// The texts of the sign-in subsystem: what the user sees, the file names and the fixed wire texts.
namespace tolvam::SignInTexts {

// The saved password: its entry in the desktop keyring, and the file where no keyring answers.
inline const QString kKeyringService = QStringLiteral("Tolvamere");
inline const QString kKeyringKey = QStringLiteral("saved password");
inline const QString kPasswordFile = QStringLiteral("qlux.pwd");
inline constexpr UiText kKeyring = TOLVAM_TEXT("SignIn", "the keyring");
inline constexpr UiText kSavedInFile =
    TOLVAM_TEXT("SignIn", "Password saved in a file, since no keyring answered.");
inline constexpr UiText kKeyringSilent =
    TOLVAM_TEXT("SignIn", "The keyring did not answer within 5 seconds.");

// The sign-in.
inline const QString kProcedure = QStringLiteral("cmdLogin");
inline constexpr UiText kLoggingIn = TOLVAM_TEXT("SignIn", "Logging in to auction site...");
inline constexpr UiText kLoginComplete = TOLVAM_TEXT("SignIn", "Login complete.");
inline const QString kSignInPath = QStringLiteral("/aw-cgi/eBayISAPI.dll");
inline const QByteArray kBodyStart =
    QByteArrayLiteral("MfcISAPICommand=SignInWelcome&siteid=0&co_partnerId=2&UsingSSL=0&ru=http://");
inline const QByteArray kBodyReturnPath =
    QByteArrayLiteral("/aw-cgi/eBayISAPI.dll?MyEbayLogin&amp;pass={_pass_}&amp;userid=&pp=pass&userid=");
inline const QByteArray kBodyPassword = QByteArrayLiteral("&pass=");

// The sign-in dialog.
inline constexpr UiText kDialogCaption = TOLVAM_TEXT("SignIn", "Login");
inline constexpr UiText kUserIdLabel = TOLVAM_TEXT("SignIn", "User ID");
inline constexpr UiText kPasswordLabel = TOLVAM_TEXT("SignIn", "Password");
inline constexpr UiText kSavePassword = TOLVAM_TEXT("SignIn", "Save Password For Future Use");
inline constexpr UiText kOk = TOLVAM_TEXT("SignIn", "OK");
inline constexpr UiText kCancel = TOLVAM_TEXT("SignIn", "Cancel");
inline constexpr UiText kUserIdName = TOLVAM_TEXT("SignIn", "user ID");
inline constexpr UiText kPasswordName = TOLVAM_TEXT("SignIn", "password");
inline constexpr UiText kCannotSend =
    TOLVAM_TEXT("SignIn", "The %1 contains the character \"%2\", which the auction site cannot receive. "
                          "Please type it without that character.");
inline constexpr UiText kPasswordNotSaved =
    TOLVAM_TEXT("SignIn", "The password could not be saved in %1: %2");
inline constexpr UiText kPasswordNotDeleted =
    TOLVAM_TEXT("SignIn", "The saved password could not be deleted from %1: %2");

} // namespace tolvam::SignInTexts
