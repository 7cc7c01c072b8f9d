/*
 * Builds one feedback post as a single chain of literal pieces and form-encoded values, whose
 * order alone forms the field names.
 */
#include "submission/FeedbackBody.h"

#include "net/FormEncoding.h"
#include "submission/SubmissionTexts.h"

namespace tolvam {

QByteArray FeedbackBody(const FeedbackFields& fields) {
    using namespace SubmissionTexts;
    // The pass token goes back as the page's bytes, whatever the character set.
    const CodePage& page = fields.codePage;
    // Some pieces close one field and open the next: "&", "confirm", "1", "=0&i", "1", "=" give
    // "&confirm1=0&i1=", and the item follows.
    return kBodyStart + FormValue(fields.userId, page) + kBodyPass + FormValue(fields.passToken) +
           kBodyAmpersand + kBodyConfirm + kBodyGroup + kBodyItem + kBodyGroup + kBodyEquals +
           FormValue(fields.item, page) + kBodyPartner + kBodyGroup + kBodyEquals +
           FormValue(fields.partner, page) + kBodyWhich + kBodyGroup + kBodyComment + kBodyGroup +
           kBodyEquals + FormValue(fields.comment, page) + kBodyTransaction + kBodyGroup + kBodyEquals +
           FormValue(fields.transactId, page);
}

} // namespace tolvam
