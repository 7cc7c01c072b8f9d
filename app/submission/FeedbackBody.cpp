#include "submission/FeedbackBody.h"

#include "net/FormEncoding.h"
#include "submission/SubmissionTexts.h"

namespace tolvam {

QByteArray FeedbackBody(const FeedbackFields& fields) {
    using namespace SubmissionTexts;
    // The pass token is kept as the page's bytes; Windows-1252 gives every byte a character of its own,
    // so it reaches the form encoding unchanged.
    return kBodyStart + FormValue(fields.userId) + kBodyPass + FormValue(FromAnsi(fields.passToken)) +
           kBodyAmpersand + kBodyConfirm + kBodyGroup + kBodyItem + kBodyGroup + kBodyEquals +
           FormValue(fields.item) + kBodyPartner + kBodyGroup + kBodyEquals + FormValue(fields.partner) +
           kBodyWhich + kBodyGroup + kBodyComment + kBodyGroup + kBodyEquals + FormValue(fields.comment) +
           kBodyTransaction + kBodyGroup + kBodyEquals + FormValue(fields.transactId);
}

} // namespace tolvam
