#include "CompletionHandler.h"

#include "Desktop.h"
#include "NetTexts.h"
#include "ResponseCache.h"
#include "Transport.h"

namespace tolvam {

void HandleStateChanged(Transport& transport, int state, const CompletionTarget& target) {
    using namespace NetTexts;
    if (state != Transport::kResponseCompleted)
        return;
    ResponseCacheWriter cache(target.cacheFile);
    int count = 0;
    QByteArray piece = transport.GetChunk(Transport::kPieceSize);
    while (!piece.isEmpty()) {
        cache.AppendRecord(piece);
        // One piece at a time, as the site's answer is read: a phrase split over two pieces is missed.
        if (piece.contains(kNotValid)) {
            target.desktop.MessageBox(target.owner, kLoginFailedText, kLoginFailedTitle, Desktop::Buttons::Ok,
                                      Desktop::Icon::Critical);
            target.status(kLoginFailedStatus);
        }
        piece = transport.GetChunk(Transport::kPieceSize);
        ++count;
        target.status(kRetrievingBefore + QString::number(count) + kRetrievingAfter);
    }
    cache.Commit();
    target.requestDone = true;
    target.status(kRetrievalComplete);
}

} // namespace tolvam
