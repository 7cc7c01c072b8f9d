/*
 * Finds a system information program and starts it, and reads values of the key store as text for
 * that purpose. StartSysInfo asks FindSysInfoProgram for a path, which tries two key store entries
 * through GetKeyValue and then the search folders. File location, search path, program start and
 * message box all go through a SysInfoEnvironment, so another environment can replace them without
 * touching the search.
 */
#include "SysInfo.h"

#include "KeyStore.h"
#include "Texts.h"
#include "quivctl/Component.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringDecoder>

namespace quivctl {
namespace {

// A value that fits the buffer the lookup reads into.
constexpr int kValueBufferSize = 1024;

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

// Not owned: whoever installs an environment must keep it alive until it is replaced or reset to
// nullptr.
SysInfoEnvironment* installed = nullptr;

QString FindOnPath(const QStringList& folders) {
    // Programs form the outer loop, so an earlier program in a late folder wins over a later
    // program in the first folder.
    for (const char* program : texts::kSystemInfoPrograms) {
        for (const QString& folder : folders) {
            // An empty name would make QDir stand for the current directory.
            if (folder.isEmpty())
                continue;
            const QFileInfo candidate(QDir(folder).filePath(Text(program)));
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

// The first entry holds the program's full path and is returned as it stands. The second holds a
// folder, so the program's name is added and the file must exist; otherwise the search moves on to
// the folders.
QString FindSysInfoProgram(SysInfoEnvironment& environment) {
    const QString store = environment.KeyStoreFile();
    const QString root = Text(texts::kLocalMachine);
    QString found;
    if (GetKeyValue(store, root, Text(texts::kMsInfoKey), Text(texts::kMsInfoValue), found))
        return found;
    if (GetKeyValue(store, root, Text(texts::kMsInfoLocationKey), Text(texts::kMsInfoLocationValue), found)) {
        QString program = QDir(found).filePath(Text(texts::kMsInfoProgram));
        if (QFileInfo::exists(program))
            return program;
    }
    return FindOnPath(environment.ProgramSearchPath());
}

} // namespace

bool GetKeyValue(const QString& storeFile, const QString& keyRoot, const QString& keyName,
                 const QString& valueName, QString& text) {
    registry::Key key;
    if (!key.Open(storeFile, keyRoot, keyName)) {
        text.clear();
        return false;
    }
    const std::optional<registry::Value> value = key.Query(valueName, kValueBufferSize);
    if (!value) {
        text.clear();
        key.Close();
        return false;
    }
    QByteArray data = value->data;
    // A string stored as "abc" plus a zero loses the zero here, while one stored without a zero
    // stays whole.
    if (!data.isEmpty() && data.back() == '\0')
        data.chop(1);
    if (value->type == registry::kTypeString) {
        QStringDecoder decoder("windows-1252");
        text = decoder.isValid() ? QString(decoder.decode(data)) : QString::fromLatin1(data);
    } else if (value->type == registry::kTypeDword) {
        text = QStringLiteral("&h");
        for (qsizetype i = data.size() - 1; i >= 0; --i)
            text += QString::number(static_cast<unsigned char>(data[i]), 16).toUpper();
    }
    key.Close();
    return true;
}

QString SysInfoEnvironment::KeyStoreFile() const {
    return RegistryFilePath();
}

QStringList SysInfoEnvironment::ProgramSearchPath() const {
    return qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

bool SysInfoEnvironment::StartProgram(const QString& program) {
    return QProcess::startDetached(program, {});
}

void SysInfoEnvironment::ShowMessage(QWidget* owner, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

SysInfoEnvironment& ActiveSysInfoEnvironment() {
    // Constructed on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static SysInfoEnvironment real;
    return installed ? *installed : real;
}

void SetSysInfoEnvironment(SysInfoEnvironment* environment) {
    installed = environment;
}

void StartSysInfo(QWidget* owner, SysInfoEnvironment& environment) {
    const QString program = FindSysInfoProgram(environment);
    // An empty path short-circuits the test, so StartProgram is not called and both failures end
    // in the same message.
    if (program.isEmpty() || !environment.StartProgram(program))
        environment.ShowMessage(owner, Text(texts::kSystemInfoUnavailable), Text(texts::kTitle));
}

} // namespace quivctl
