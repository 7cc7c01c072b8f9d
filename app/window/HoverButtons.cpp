/*
 * Loads the control library at run time, keeps one class factory from it for the whole process and
 * makes flat buttons through that factory. Load gathers the candidate paths and LoadFrom tries
 * them in turn; Create works only after one of the two has succeeded. OnClick then links a
 * button's signal to a handler through a small relay object, since the button's own class is not
 * known here.
 */
#include "window/HoverButtons.h"

#include "core/UiText.h"
#include "quivctl/Component.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QWidget>

namespace tolvam::HoverButtons {
namespace {

constexpr const char* kLibraryFile = "libquivctl.so";
// Why the buttons cannot be made: the library (%1), then what each candidate file said.
constexpr UiText kNotLoaded = TOLVAM_TEXT("Shell", "The control library %1 could not be loaded.");
constexpr UiText kNoFactory = TOLVAM_TEXT("Shell", "%1: no class factory for %2");

using GetClassObjectFn = quivctl::Result (*)(const char*, const char*, void**);

quivctl::ClassFactory* factory = nullptr;
// The library stays loaded for the whole run: its widgets live as long as the windows.
QLibrary* loadedLibrary = nullptr;

// The order is the preference, because LoadFrom stops at the first path that works. The registered
// path comes last and is added only when the registry file has one.
QStringList CandidatePaths() {
    QStringList paths;
    const QDir exeDir(QCoreApplication::applicationDirPath());
    paths << exeDir.filePath(QLatin1String(kLibraryFile));
    paths << QDir::cleanPath(exeDir.filePath(QStringLiteral("../lib/") + QLatin1String(kLibraryFile)));
    // The install's private library folder (the Debian package: /usr/lib/tolvamere).
    paths << QDir::cleanPath(
        exeDir.filePath(QStringLiteral("../lib/tolvamere/") + QLatin1String(kLibraryFile)));
    const QSettings registry(quivctl::RegistryFilePath(), QSettings::IniFormat);
    const QString registered =
        registry.value(QStringLiteral("CLSID/%1").arg(QLatin1String(quivctl::kHoverControlClassId)))
            .toString();
    if (!registered.isEmpty())
        paths << registered;
    return paths;
}

// Relays the control's Click() signal, found by name, to a handler.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    ClickRelay(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}
public slots:
    void Fire() {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

} // namespace

bool Load(QString* error) {
    return LoadFrom(CandidatePaths(), error);
}

bool LoadFrom(const QStringList& candidates, QString* error) {
    // Once a factory is held, later calls succeed without looking at their candidates and leave
    // the error text untouched.
    if (factory)
        return true;
    QStringList tried;
    for (const QString& path : candidates) {
        // An absent file adds nothing to the message, so the details list only files that exist
        // but could not be used. With none present, the message is its first sentence alone.
        if (!QFileInfo::exists(path))
            continue;
        auto* library = new QLibrary(path);
        if (!library->load()) {
            tried << library->errorString();
            delete library;
            continue;
        }
        auto getClassObject = reinterpret_cast<GetClassObjectFn>(library->resolve("DllGetClassObject"));
        void* object = nullptr;
        // Three things must hold: the entry point resolves, it reports success, and it hands back
        // a non-null object.
        if (getClassObject &&
            getClassObject(quivctl::kHoverControlClassId, quivctl::kClassFactoryInterfaceId, &object) ==
                quivctl::kOk &&
            object) {
            factory = static_cast<quivctl::ClassFactory*>(object);
            loadedLibrary = library;
            factory->LockServer(true);
            return true;
        }
        tried << kNoFactory.Text().arg(path, QLatin1String(quivctl::kHoverControlClassId));
        // Deleting a QLibrary does not unload it, so the rejected file is unloaded first.
        library->unload();
        delete library;
    }
    if (error) {
        *error = kNotLoaded.arg(QLatin1String(kLibraryFile));
        if (!tried.isEmpty())
            *error += QStringLiteral("\n\n") + tried.join(QLatin1Char('\n'));
    }
    return false;
}

QWidget* Create(QWidget* parent, const ButtonLayout& layout) {
    Q_ASSERT(factory);
    quivctl::MemoryPropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), layout.caption, QVariant());
    bag.WriteProperty(QStringLiteral("BackColor"), QVariant::fromValue<quint32>(layout.backColor),
                      QVariant());
    bag.WriteProperty(QStringLiteral("ForeColor"), QVariant::fromValue<quint32>(layout.foreColor),
                      QVariant());
    bag.WriteProperty(QStringLiteral("Font"), layout.font, QVariant());
    // The bag carries caption, colours and font by property name; the geometry is not among them
    // and is set on the finished widget.
    QWidget* button = factory->LoadInstance(parent, bag);
    button->setGeometry(layout.geometry);
    return button;
}

void OnClick(QWidget* button, QObject* context, std::function<void()> handler) {
    // The relay is the button's child and dies with it; if the context goes first, its destroyed
    // signal schedules the relay's deletion. Either way the connection ends with the relay. The
    // signal is matched by its text, so a wrong name shows up only at run time.
    auto* relay = new ClickRelay(button, std::move(handler));
    QObject::connect(button, SIGNAL(Click()), relay, SLOT(Fire()));
    QObject::connect(context, &QObject::destroyed, relay, &QObject::deleteLater);
}

} // namespace tolvam::HoverButtons

#include "HoverButtons.moc"
