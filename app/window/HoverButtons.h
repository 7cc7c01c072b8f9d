#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace tolvam {

// What a window layout stores for one flat button.
struct ButtonLayout {
    QString caption;
    std::uint32_t backColor = 0x8000000F; // OLE colours: 00BBGGRR, or 80000000 + system colour
    std::uint32_t foreColor = 0x80000012;
    QFont font;
    QRect geometry;
};

// The program's access to the control library libquivctl.so, loaded at run time (never linked):
// beside the executable first, then ../lib and the install's private library folder ../lib/tolvamere,
// then the per-user registry file.
namespace HoverButtons {

// Loads the library and fetches its class factory; on failure returns false with a message.
bool Load(QString* error);
// The same from the given candidate files, first usable one wins.
bool LoadFrom(const QStringList& candidates, QString* error);
// Creates a button from its layout through the library's factory; Load() must have succeeded.
QWidget* Create(QWidget* parent, const ButtonLayout& layout);
// Runs the handler on the button's Click event, for as long as both the button and context live.
void OnClick(QWidget* button, QObject* context, std::function<void()> handler);

} // namespace HoverButtons

} // namespace tolvam
