#pragma once

#include "Catalog.h"

#include <string>
#include <vector>

namespace sitesim {

// What one transactions page shows.
struct TransactionsPageModel {
    std::string userId;
    std::string passValue; // the hidden "pass" field's value; the program posts it from its first "."
    int page = 1;          // the page number asked for
    int totalPages = 1;    // pages that hold records (at least 1)
    int awaitingCount = 0; // transactions awaiting feedback in all
    int firstNumber = 1;   // running number of the first record shown
    std::vector<const Transaction*> records;
};

// Pages of the simulated site: Windows-1252 HTML with CR LF line ends, built from fixed texts and the
// model only, so the same state always gives the same bytes.
std::string StyleSheet();
std::string HomePage();
std::string TransactionsPage(const TransactionsPageModel& model);
std::string SignInFormPage(const std::string& notice);
// "not valid" lies wholly inside the second 1024-byte piece, or straddles bytes 1020..1028 when split.
std::string SignInFailedPage(bool splitAtPieceBoundary);
std::string WelcomePage(const std::string& userId);
std::string SignedOutPage();
// The answer to a feedback post in a session that has ended; it contains "not valid".
std::string SessionEndedPage();
std::string FeedbackLeftPage(const Transaction& transaction, const std::string& rating);
std::string ItemPage(const Transaction& transaction);
std::string MemberPage(const std::string& userId);
std::string ErrorPage(int status, const std::string& reason);

// Where "not valid" starts on the rejected sign-in page, counted from byte 0.
inline constexpr std::size_t kNotValidOffsetSplit = 1020;
inline constexpr std::size_t kNotValidOffsetNormal = 1536;

} // namespace sitesim
