#include "net/CompletionHandler.h"

#include "core/Desktop.h"
#include "net/NetTexts.h"
#include "net/ResponseCache.h"
#include "net/Transport.h"

namespace tolvam {

void HandleStateChanged(Transport& transport, int state, const CompletionTarget& target) {
    using namespace NetTexts;
    if (state != Transport::kResponseCompleted)
        return;
    QByteArray records;
    int count = 0;
    // The refusal is looked for in the whole response: the end of the previous piece is kept, so that
    // a phrase split over two pieces is found as well, and it is reported once.
    bool refused = false;
    QByteArray previousEnd;
    QByteArray piece = transport.GetChunk(Transport::kPieceSize);
    while (!piece.isEmpty()) {
        ResponseCache::AppendRecord(records, piece);
        const QByteArray joined = previousEnd + piece;
        refused = refused || joined.contains(kNotValid);
        previousEnd = joined.right(kNotValid.size() - 1);
        piece = transport.GetChunk(Transport::kPieceSize);
        ++count;
        target.status(kRetrievingBefore + QString::number(count) + kRetrievingAfter);
    }
    ResponseCache::AppendRecord(records, {});
    target.cache.Replace(std::move(records));
    target.refused = refused;
    transport.Answered(refused);
    const bool triedAgain = target.signInMayRetry && *target.signInMayRetry && transport.AnswerDeclared() &&
                            *transport.AnswerDeclared() != transport.SiteCodePage();
    if (refused && !triedAgain) {
        target.desktop.MessageBox(target.owner, kLoginFailedText, kLoginFailedTitle, Desktop::Buttons::Ok,
                                  Desktop::Icon::Critical);
        target.status(kLoginFailedStatus);
    }
    target.requestDone = true;
    target.status(kRetrievalComplete);
}

} // namespace tolvam
