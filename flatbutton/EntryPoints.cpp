// The library's exported entry points: registration in the per-user registry file and the class
// factory for "Quiverly.HoverControl".
#include "HoverControl.h"
#include "quivctl/Component.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace quivctl {
namespace {

std::atomic<int> serverLocks{0};

QString LibraryPath() {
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
        control->ReadProperties(layout);
        return control;
    }
    void SaveInstance(const QWidget* control, PropertyBag& layout) const override {
        if (auto* hover = qobject_cast<const HoverControl*>(control))
            hover->WriteProperties(layout);
    }
    void LockServer(bool lock) override { serverLocks += lock ? 1 : -1; }
};

HoverControlFactory factory;

} // namespace
} // namespace quivctl

using namespace quivctl;

extern "C" __attribute__((visibility("default"))) Result DllRegisterServer() {
    const QString path = LibraryPath();
    if (path.isEmpty())
        return kFail;
    QSettings registry(RegistryFilePath(), QSettings::IniFormat);
    registry.setValue(QStringLiteral("CLSID/%1").arg(QLatin1String(kHoverControlClassId)), path);
    registry.sync();
    return registry.status() == QSettings::NoError ? kOk : kFail;
}

extern "C" __attribute__((visibility("default"))) Result DllUnregisterServer() {
    QSettings registry(RegistryFilePath(), QSettings::IniFormat);
    registry.remove(QStringLiteral("CLSID/%1").arg(QLatin1String(kHoverControlClassId)));
    registry.sync();
    return registry.status() == QSettings::NoError ? kOk : kFail;
}

extern "C" __attribute__((visibility("default"))) Result DllGetClassObject(const char* classId,
                                                                           const char* interfaceId,
                                                                           void** out) {
    if (!out)
        return kPointer;
    *out = nullptr;
    if (!classId || std::strcmp(classId, kHoverControlClassId) != 0)
        return kClassNotAvailable;
    if (!interfaceId || std::strcmp(interfaceId, kClassFactoryInterfaceId) != 0)
        return kNoInterface;
    *out = static_cast<ClassFactory*>(&factory);
    return kOk;
}

extern "C" __attribute__((visibility("default"))) Result DllCanUnloadNow() {
    return HoverControl::LiveInstances() == 0 && serverLocks == 0 ? kOk : kFalse;
}
