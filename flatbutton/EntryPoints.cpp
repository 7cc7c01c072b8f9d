// The library's exported entry points: registration in the per-user registry file and the class
// factory for "Quiverly.HoverControl".
#include "HoverControl.h"
#include "quivctl/Component.h"

#include <QFileInfo>
#include <QSettings>
#include <atomic>
#include <cstring>
#include <dlfcn.h>

#define QUIVCTL_ENTRY_POINT extern "C" __attribute__((visibility("default")))

namespace quivctl {
namespace {

// Changed by the factory's LockServer and read by DllCanUnloadNow; atomic, so the two may run on
// different threads.
std::atomic<int> serverLocks{0};

QString ClassKey() {
    return QStringLiteral("CLSID/%1").arg(QLatin1String(kHoverControlClassId));
}

QString LibraryPath() {
    // dladdr maps the address of a function in this library to the file it was loaded from. That
    // name may be relative, so it is made absolute; an empty result makes DllRegisterServer fail
    // before it opens the registry file.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&DllRegisterServer), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

class HoverControlFactory final : public ClassFactory {
public:
    QWidget* CreateInstance(QWidget* parent) override {
        auto* control = new HoverControl(parent);
        control->InitProperties();
        return control;
    }
    QWidget* LoadInstance(QWidget* parent, const PropertyBag& layout) override {
        auto* control = new HoverControl(parent);
        // ReadProperties assigns every stored property, with a default for each, so InitProperties
        // need not run first.
        control->ReadProperties(layout);
        return control;
    }
    void SaveInstance(const QWidget* control, PropertyBag& layout) const override {
        // A null or foreign widget casts to null and leaves the bag untouched.
        if (auto* hover = qobject_cast<const HoverControl*>(control))
            hover->WriteProperties(layout);
    }
    void LockServer(bool lock) override { serverLocks += lock ? 1 : -1; }
};

// DllGetClassObject hands out the address of this static object, so callers must not delete it.
HoverControlFactory factory;

Result SyncedResult(QSettings& registry) {
    // setValue and remove change only memory at first; sync writes the file, and status then tells
    // whether that worked.
    registry.sync();
    return registry.status() == QSettings::NoError ? kOk : kFail;
}

} // namespace
} // namespace quivctl

using namespace quivctl;

QUIVCTL_ENTRY_POINT Result DllRegisterServer() {
    const QString path = LibraryPath();
    if (path.isEmpty())
        return kFail;
    QSettings registry(RegistryFilePath(), QSettings::IniFormat);
    registry.setValue(ClassKey(), path);
    return SyncedResult(registry);
}

QUIVCTL_ENTRY_POINT Result DllUnregisterServer() {
    QSettings registry(RegistryFilePath(), QSettings::IniFormat);
    registry.remove(ClassKey());
    return SyncedResult(registry);
}

QUIVCTL_ENTRY_POINT Result DllGetClassObject(const char* classId, const char* interfaceId, void** out) {
    if (!out)
        return kPointer;
    *out = nullptr;
    // The result is already null here, so a refused request leaves no stale pointer with the
    // caller.
    if (!classId || std::strcmp(classId, kHoverControlClassId) != 0)
        return kClassNotAvailable;
    if (!interfaceId || std::strcmp(interfaceId, kClassFactoryInterfaceId) != 0)
        return kNoInterface;
    *out = static_cast<ClassFactory*>(&factory);
    return kOk;
}

QUIVCTL_ENTRY_POINT Result DllCanUnloadNow() {
    return HoverControl::LiveInstances() == 0 && serverLocks == 0 ? kOk : kFalse;
}
