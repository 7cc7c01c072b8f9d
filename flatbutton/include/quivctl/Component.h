// The binary contract between the control library libquivctl.so and the programs that host its
// controls. Hosts never link the library: they load it at run time, resolve the four entry points
// by name and create controls through the class factory. Only this header is shared.
#pragma once

#include <QDir>
#include <QMap>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace quivctl {

// Result codes, with the values hosts of in-process component libraries expect.
using Result = long;
constexpr Result kOk = 0;
constexpr Result kFalse = 1;
constexpr Result kNoInterface = static_cast<Result>(0x80004002L);
constexpr Result kPointer = static_cast<Result>(0x80004003L);
constexpr Result kFail = static_cast<Result>(0x80004005L);
constexpr Result kClassNotAvailable = static_cast<Result>(0x80040111L);

constexpr const char* kLibraryName = "Quiverly";
constexpr const char* kHoverControlClassId = "Quiverly.HoverControl";
constexpr const char* kClassFactoryInterfaceId = "quivctl.ClassFactory/1";

// The holding window's store of named values for one control: read with a default, written with a
// default. Key names are compared without regard to case.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const = 0;
    virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// A property bag held in memory, keeping the order in which keys were first written.
class MemoryPropertyBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override {
        const auto it = values_.constFind(name.toCaseFolded());
        return it == values_.cend() ? defaultValue : it.value();
    }
    // A value equal to its default is not stored.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override {
        const QString key = name.toCaseFolded();
        if (value == defaultValue) {
            values_.remove(key);
            order_.removeAll(key);
            return;
        }
        if (!values_.contains(key))
            order_.append(key);
        values_.insert(key, value);
    }
    bool Contains(const QString& name) const { return values_.contains(name.toCaseFolded()); }
    // Case-folded keys in the order they were first written.
    QStringList Keys() const { return order_; }

private:
    QMap<QString, QVariant> values_;
    QStringList order_;
};

// Handed out by DllGetClassObject for kHoverControlClassId and kClassFactoryInterfaceId.
class ClassFactory {
public:
    // A new instance placed on a window: initial properties, the holding window's font.
    virtual QWidget* CreateInstance(QWidget* parent) = 0;
    // An instance loaded from a window's stored layout.
    virtual QWidget* LoadInstance(QWidget* parent, const PropertyBag& layout) = 0;
    // Writes the instance's stored properties into a layout.
    virtual void SaveInstance(const QWidget* control, PropertyBag& layout) const = 0;
    // Keeps the library loaded while locked, whether or not instances are alive.
    virtual void LockServer(bool lock) = 0;

protected:
    ~ClassFactory() = default;
};

// The per-user registry file where DllRegisterServer records the library's path.
// Section "CLSID", key = class id, value = absolute path of the library.
inline QString RegistryFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("quivctl/registry.ini"));
}

} // namespace quivctl

extern "C" {
quivctl::Result DllRegisterServer();
quivctl::Result DllUnregisterServer();
// classId and interfaceId are NUL-terminated identifiers; *factory receives a quivctl::ClassFactory*.
quivctl::Result DllGetClassObject(const char* classId, const char* interfaceId, void** factory);
// kOk when no instance is alive and the server is not locked, kFalse otherwise.
quivctl::Result DllCanUnloadNow();
}
