#pragma once

// Every fixed text of the simulated site in one place: paths, commands, form fields and messages.
namespace sitesim::texts {

// Paths and commands the program uses.
inline constexpr const char* kIsapiPath = "/aw-cgi/eBayISAPI.dll";
inline constexpr const char* kItemViewPath = "/ws/eBayISAPI.dll";
inline constexpr const char* kStylesheetPath = "/css/site.css";
inline constexpr const char* kHomePath = "/";
inline constexpr const char* kCmdTransactions = "GetAndShowTransactions";
inline constexpr const char* kCmdSignInForm = "SignIn";
inline constexpr const char* kCmdMyEbay = "MyEbayLogin";
inline constexpr const char* kCmdViewFeedback = "ViewFeedback";
inline constexpr const char* kCmdViewItem = "ViewItem";
inline constexpr const char* kCmdSignInPost = "SignInWelcome";
inline constexpr const char* kCmdFeedbackPost = "LeaveMultipleFeedback";
inline constexpr const char* kCmdSignOut = "SignOut";

// Test hooks: what the site received and recorded.
inline constexpr const char* kSimRequestsPath = "/_sim/requests";
inline constexpr const char* kSimFeedbackPath = "/_sim/feedback";
inline constexpr const char* kSimResetPath = "/_sim/reset";
inline constexpr const char* kSimTransactionsPath = "/_sim/transactions";
inline constexpr const char* kSimSessionsPath = "/_sim/sessions";
inline constexpr const char* kSimPathPrefix = "/_sim/";

// Form and query fields.
inline constexpr const char* kFieldCommand = "MfcISAPICommand";
inline constexpr const char* kFieldUserId = "userid";
inline constexpr const char* kFieldPass = "pass";
inline constexpr const char* kFieldPage = "page";
inline constexpr const char* kFieldItem = "item";
inline constexpr const char* kFieldFbItem = "i1";
inline constexpr const char* kFieldFbPartner = "ouser1";
inline constexpr const char* kFieldFbRating = "which1";
inline constexpr const char* kFieldFbComment = "comment1";
inline constexpr const char* kFieldFbTransaction = "transactid1";

inline constexpr const char* kSessionCookie = "session";

inline constexpr const char* kContentTypeHtml = "text/html; charset=windows-1252";
inline constexpr const char* kContentTypeHtmlUtf8 = "text/html; charset=utf-8";
// The pages' meta tag says the same as the header (--charset utf-8 swaps one for the other).
inline constexpr const char* kMetaCharset1252 =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
inline constexpr const char* kMetaCharsetUtf8 =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
inline constexpr const char* kContentTypeCss = "text/css";
inline constexpr const char* kContentTypeJson = "application/json";

// Site name shown in page titles and the header.
inline constexpr const char* kSiteName = "eBay";

// The one phrase the program looks for in a refused post: the rejected sign-in and the feedback post
// in a session that has ended (the session-ends fault) carry it; no other page may contain it.
inline constexpr const char* kNotValid = "not valid";
inline constexpr const char* kSignInFailedMessage =
    "The User ID or password you entered is not valid. Please check them and try again.";

// The feedback post's answer once the session-ends fault has ended the session, as a site answers a
// lapsed session: status 200, and the phrase a refusal carries.
inline constexpr const char* kSessionEndedMessage =
    "Your session is not valid any more. Please sign in again to leave feedback.";

// Reasons given by the feedback error pages (worded so that none contains the rejected sign-in phrase).
inline constexpr const char* kReasonNoSession = "You are not signed in, or your session has expired.";
inline constexpr const char* kReasonWrongUser =
    "The User ID in the request is not the member who is signed in.";
inline constexpr const char* kReasonWrongPass =
    "The pass token does not match the one issued to this session.";
inline constexpr const char* kReasonNoTransaction = "No transaction with this id awaits your feedback.";
inline constexpr const char* kReasonWrongItem = "The item number does not belong to this transaction.";
inline constexpr const char* kReasonWrongPartner = "The trading partner does not belong to this transaction.";
inline constexpr const char* kReasonAlreadyLeft = "Feedback for this transaction has already been left.";
inline constexpr const char* kReasonBadRating = "The rating must be positive, neutral or negative.";
// The refusal of a comment past --comment-limit: the limit stands between the two parts.
inline constexpr const char* kReasonCommentTooLong = "The comment is longer than the ";
inline constexpr const char* kReasonCommentTooLongEnd = " characters this site takes.";
inline constexpr const char* kReasonMissingField = "A required field is missing: ";
inline constexpr const char* kReasonUnknownCommand = "The request names no command this site knows.";
inline constexpr const char* kReasonBadPage = "The page number must be a whole number from 1 on.";
inline constexpr const char* kReasonNoItem = "There is no item with this number.";
inline constexpr const char* kReasonNotFound = "There is no page at this address.";
inline constexpr const char* kReasonBadMethod = "This address does not accept that request method.";
inline constexpr const char* kReasonUnreadable = "The request could not be read.";
inline constexpr const char* kReasonInjected = "The server met an internal error (injected fault).";

} // namespace sitesim::texts
