#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sitesim {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded: pairs split on "&", name and value on the first "=", "+" is a
// blank and "%XX" a byte. A "%" not followed by two hex digits stays as it is. Also used for the
// site's query strings, whose first part is a bare command name ("GetAndShowTransactions").
FormFields DecodeForm(const std::string& text);
std::string DecodeFormComponent(const std::string& text);

// The value of the first field with exactly this name.
std::optional<std::string> FieldValue(const FormFields& fields, const std::string& name);

// The value of one cookie in a Cookie request header ("a=1; session=xyz").
std::optional<std::string> CookieValue(const std::string& cookieHeader, const std::string& name);

// Text made safe inside HTML element content and double-quoted attribute values.
std::string HtmlEscape(const std::string& text);

// Windows-1252 bytes (the site's text) as UTF-8, for JSON; the five unassigned bytes map to C1 controls.
std::string Cp1252ToUtf8(const std::string& bytes);
// UTF-8 text (a command line's) as Windows-1252 bytes; text that is not UTF-8, or holds a character
// Windows-1252 has no byte for, is taken as bytes already and returned unchanged.
std::string Utf8ToCp1252(const std::string& text);

} // namespace sitesim
