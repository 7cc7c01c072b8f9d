#pragma once

#include "core/UiText.h"

#include <QString>

// The texts of a comment's placeholders and of the site's length limit: what the user sees where a
// comment is typed, and what a row too long for its transaction is told with.
namespace tolvam::CommentTexts {

// The names a comment may hold in braces; never translated, since the user types them.
inline const QString kPartner = QStringLiteral("partner");
inline const QString kTitle = QStringLiteral("title");
inline const QString kItem = QStringLiteral("item");

// %1 the piece in braces that names nothing, as typed.
inline constexpr UiText kUnknownPlaceholder =
    TOLVAM_TEXT("Comment", "The comment holds %1, which is no placeholder. A comment may hold {partner}, "
                           "{title} and {item}; {{ and }} write a brace.");
inline constexpr UiText kLoneOpening =
    TOLVAM_TEXT("Comment", "The comment holds a \"{\" that opens no placeholder. Write {{ for a brace, or "
                           "close the placeholder with \"}\".");
inline constexpr UiText kLoneClosing =
    TOLVAM_TEXT("Comment", "The comment holds a \"}\" that closes no placeholder. Write }} for a brace.");
inline constexpr UiText kBadCommentTitle = TOLVAM_TEXT("Comment", "Comment");

// A row whose filled comment is past the limit: %1 its characters, %2 the limit.
inline constexpr UiText kTooLong =
    TOLVAM_TEXT("Comment", "too long for this transaction: %1 of %2 characters");
// A row whose comment, filled, holds nothing but blanks.
inline constexpr UiText kBlankFilled = TOLVAM_TEXT("Comment", "the comment is blank for this transaction");

// The report block's first line, after the partner, of a row not sent for its comment: %1 why.
inline constexpr UiText kNotSentBlock = TOLVAM_TEXT("Comment", " could not be left (%1):");

// The counter beside a comment being typed: %1 the characters left (below 0 past the limit).
inline constexpr UiText kCharactersLeft = TOLVAM_TEXT("Comment", "%1 left");
// Its tip: %1 the characters of the comment as it would be posted, %2 the limit.
inline constexpr UiText kCounterTip =
    TOLVAM_TEXT("Comment", "%1 of the %2 characters the site takes, counted with the placeholders filled "
                           "for the selected transaction, or for the one that makes the comment longest");
// After the piece a counter shows for wrong braces ("{naem}?").
inline const QString kPieceMark = QStringLiteral("?");

// Entries of the comment list whose braces are wrong: %1 the file, %2 a line for each (the comment,
// then what is wrong with it).
inline constexpr UiText kListEntriesNotDrawn = TOLVAM_TEXT(
    "Comment", "These comments of the list %1 are never drawn, since their braces are wrong. Mend them with "
               "the ... button.\n\n%2");
inline const QString kListEntryLine = QStringLiteral("%1\n    %2");

} // namespace tolvam::CommentTexts
