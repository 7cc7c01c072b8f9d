#pragma once

#include "core/CodePage.h"

#include <QByteArray>
#include <QString>

namespace tolvam {

// What one feedback post carries: the signed-in user, the pass token of the last transactions page,
// and one transaction's row with the comment chosen for it.
struct FeedbackFields {
    QString userId;
    QByteArray passToken;
    QString item;
    QString partner;
    QString comment;
    QString transactId;
    CodePage codePage = CodePage(); // the site's character set, the one its latest answer came in
};

// The form body of one feedback post, fields in the site's order:
// MfcISAPICommand=LeaveMultipleFeedback&userid=U&pass=P&confirm1=0&i1=I&ouser1=O&which1=positive
// &comment1=C&transactid1=T. Every value is form-encoded, so the site reads each one exactly as it was
// typed or cut from its page, whatever "+", "&", "=" or "%" it holds.
QByteArray FeedbackBody(const FeedbackFields& fields);

} // namespace tolvam
