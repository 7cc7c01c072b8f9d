// The library as a host sees it: loaded at run time, used only through its four entry points.
#include "Printers.h"
#include "quivctl/Component.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace quivctl;

namespace {

using RegisterFn = Result (*)();
using GetClassObjectFn = Result (*)(const char*, const char*, void**);

// Loads the library and looks up its entry points for each test, with the configuration folder
// redirected to a temporary one so that registration leaves the user's own settings alone.
class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry file lives under the per-user configuration folder: keep it in a scratch one.
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        // Set before any entry point runs, so that the library and the test's own
        // RegistryFilePath() both resolve to the scratch folder.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        library_.setFileName(QStringLiteral(QUIVCTL_LIBRARY));
        ASSERT_TRUE(library_.load()) << library_.errorString().toStdString();
        registerServer = reinterpret_cast<RegisterFn>(library_.resolve("DllRegisterServer"));
        unregisterServer = reinterpret_cast<RegisterFn>(library_.resolve("DllUnregisterServer"));
        getClassObject = reinterpret_cast<GetClassObjectFn>(library_.resolve("DllGetClassObject"));
        canUnloadNow = reinterpret_cast<RegisterFn>(library_.resolve("DllCanUnloadNow"));
        // resolve() gives null for a missing symbol. A failed ASSERT in SetUp skips the test body,
        // so no test calls through a null pointer.
        ASSERT_TRUE(registerServer && unregisterServer && getClassObject && canUnloadNow);
    }
    // This runs even when SetUp failed, so the scratch path does not reach the next test.
    void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfigHome_); }

    // Uses EXPECT because ASSERT needs a function returning void. On failure the result stays
    // null, which callers check before use. They do not delete the factory.
    ClassFactory* Factory() {
        void* object = nullptr;
        EXPECT_EQ(getClassObject(kHoverControlClassId, kClassFactoryInterfaceId, &object), kOk);
        return static_cast<ClassFactory*>(object);
    }

    RegisterFn registerServer = nullptr;
    RegisterFn unregisterServer = nullptr;
    GetClassObjectFn getClassObject = nullptr;
    RegisterFn canUnloadNow = nullptr;

private:
    QTemporaryDir config_;
    QByteArray savedConfigHome_;
    QLibrary library_; // stays loaded: Qt keeps the library for the process
};

TEST_F(EntryPoints, RegistrationRecordsAndRemovesTheLibraryPath) {
    // QSettings treats the slash as a group separator, so this is an entry in the CLSID section.
    const QString key = QStringLiteral("CLSID/Quiverly.HoverControl");
    ASSERT_EQ(registerServer(), kOk);
    ASSERT_TRUE(RegistryFilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    {
        const QSettings registry(RegistryFilePath(), QSettings::IniFormat);
        // Canonical paths resolve links and dots, so two spellings of the same file compare equal.
        EXPECT_EQ(QFileInfo(registry.value(key).toString()).canonicalFilePath(),
                  QFileInfo(QStringLiteral(QUIVCTL_LIBRARY)).canonicalFilePath());
    }
    ASSERT_EQ(unregisterServer(), kOk);
    // A new reader is opened after unregistering; the first one went out of scope with its block.
    const QSettings registry(RegistryFilePath(), QSettings::IniFormat);
    EXPECT_FALSE(registry.contains(key));
}

TEST_F(EntryPoints, TheClassObjectIsHandedOutOnlyForTheButtonsFactory) {
    // Starts as a non-null pointer, so the null check below proves that a refused request clears
    // the output.
    void* object = reinterpret_cast<void*>(this);
    EXPECT_EQ(getClassObject("Quiverly.Other", kClassFactoryInterfaceId, &object), kClassNotAvailable);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(getClassObject(kHoverControlClassId, "quivctl.Other/1", &object), kNoInterface);
    // A null class id is answered like an unknown one, while a null output pointer has its own
    // result code.
    EXPECT_EQ(getClassObject(nullptr, kClassFactoryInterfaceId, &object), kClassNotAvailable);
    EXPECT_EQ(getClassObject(kHoverControlClassId, kClassFactoryInterfaceId, nullptr), kPointer);
    EXPECT_NE(Factory(), nullptr);
}

// Instances and locks hold the library independently: each is added and removed in turn, and
// kFalse must hold exactly while one is present.
TEST_F(EntryPoints, TheLibraryMayBeUnloadedOnlyWithNoInstanceAndNoLock) {
    ClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(canUnloadNow(), kOk);
    QWidget window;
    QWidget* control = factory->CreateInstance(&window);
    EXPECT_EQ(canUnloadNow(), kFalse);
    // Deleting a child removes it from its parent, so window does not delete it a second time.
    delete control;
    EXPECT_EQ(canUnloadNow(), kOk);
    factory->LockServer(true);
    EXPECT_EQ(canUnloadNow(), kFalse);
    factory->LockServer(false);
    EXPECT_EQ(canUnloadNow(), kOk);
}

TEST_F(EntryPoints, TheFactoryCreatesLoadsAndSavesButtons) {
    ClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    QWidget window;
    QFont windowFont(QStringLiteral("Liberation Serif"));
    windowFont.setPointSize(12);
    window.setFont(windowFont);

    // Declared after window and therefore destroyed first, which keeps the parent from deleting
    // the same widget again.
    std::unique_ptr<QWidget> fresh(factory->CreateInstance(&window));
    EXPECT_EQ(fresh->property("Caption").toString(), QStringLiteral("Quiverly"));
    // A new button takes the font of its parent rather than a fixed one.
    EXPECT_EQ(fresh->property("Font").value<QFont>(), windowFont);

    MemoryPropertyBag layout;
    layout.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Exit"), QVariant());
    layout.WriteProperty(QStringLiteral("BackColor"), QVariant::fromValue<quint32>(0x00404040), QVariant());
    std::unique_ptr<QWidget> loaded(factory->LoadInstance(&window, layout));
    EXPECT_EQ(loaded->property("Caption").toString(), QStringLiteral("Exit"));
    EXPECT_EQ(loaded->property("BackColor").toUInt(), 0x00404040u);
    // SingleLine is not in the layout, so loading falls back to its default.
    EXPECT_TRUE(loaded->property("SingleLine").toBool());

    MemoryPropertyBag saved;
    factory->SaveInstance(loaded.get(), saved);
    // Only the two properties that differ from their defaults are saved, and the bag reports their
    // names in lower case.
    EXPECT_EQ(saved.Keys(), (QStringList{"backcolor", "caption"}));
}

} // namespace
