/*
 * Wires up one run: the transport starts with the code page remembered for the sign-in host, if
 * there is one, and its state changes go to the completion handling with this run's session and
 * cache.
 */
#include "net/SiteRun.h"

#include "core/OperationHost.h"
#include "core/Remembered.h"
#include "core/Settings.h"
#include "net/CompletionHandler.h"
#include "net/NetTexts.h"

namespace tolvam {

SiteRun::SiteRun(const Settings& settings, OperationHost& host, const RunInputs& inputs)
    : settings(settings), transport(settings), cache(settings.FilePath(NetTexts::kCacheFile)), host_(host),
      inputs_(inputs) {
    // The first sign-in of a run speaks the charset the site declared before, not only its second.
    if (const auto remembered = CodePage::Named(
            Remembered(settings.dataDirectory).SiteCharset(settings.Origin(settings.signInHost))))
        transport.UseSiteCodePage(*remembered);
    // The handler's context is built afresh at each signal, so the host is asked for its current
    // windows. It captures this, which holds because a SiteRun cannot be copied.
    QObject::connect(&transport, &Transport::StateChanged, &transport, [this](int state) {
        HandleStateChanged(transport, state,
                           {host_.desktop(), host_.owner(),
                            [this](const QString& text) { host_.Status(text); }, session.requestDone,
                            session.responseRefused, cache, &session.signInMayRetry});
    });
}

} // namespace tolvam
