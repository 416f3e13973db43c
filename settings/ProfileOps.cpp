// Saving and loading profile files (clsSettings::SaveAs, Load, LoadFactory).
#include "Errors.h"
#include "PreampSession.h"
#include "ProfileFile.h"
#include "clsSettings.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace hpm {

namespace {

const char* const kRefusedTitle = "Sorry. Cannot load that.";

[[noreturn]] void ThrowFileError(const QString& path, const QFileDevice& file) {
    throw FileError(path.toStdString(), file.errorString().toStdString());
}

// At most the first 1053 bytes; a shorter file gives fewer bytes, not an error.
std::string ReadProfileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowFileError(path, file);
    std::string bytes(kProfileFileSize, '\0');
    qint64 got = 0;
    while (got < static_cast<qint64>(bytes.size())) {
        const qint64 n = file.read(bytes.data() + got, static_cast<qint64>(bytes.size()) - got);
        if (n < 0) ThrowFileError(path, file);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(static_cast<size_t>(got));
    return bytes;
}

// The new content goes to a temporary file beside the target, which replaces the target
// only once it is complete: a full disk, a missing permission or a crash half-way leaves
// the profile that was there before untouched.
void WriteProfileBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here: a buffered QSaveFile takes a write
    // that stops part-way (disk full, file size limit) for a success and commits the
    // truncated file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ThrowFileError(path, file);
    qint64 done = 0;
    const auto size = static_cast<qint64>(bytes.size());
    while (done < size) {
        const qint64 n = file.write(bytes.data() + done, size - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw FileError(path.toStdString(), reason.toStdString());
        }
        done += n;
    }
    if (!file.commit()) ThrowFileError(path, file);
}

void Refuse(const PreampSession& session, const char* text) {
    if (session.showMessage) session.showMessage(kRefusedTitle, text);
}

// Puts a loaded record in place. A profile made for the other model keeps the model of
// the connected preamp, and the bridge+face and microphone group as it was before: that
// group differs in meaning between the two-way and the three-way model.
void Adopt(clsSettings& self, PreampSession& session, PreampSettings loaded) {
    std::unique_ptr<clsSettings> before;
    if (loaded.model != session.ModelImage) {
        before = std::make_unique<clsSettings>(session);
        before->Received(self.getAllSettings(), true);
        loaded.model = session.ModelImage;
    }
    self.ReplaceSettings(loaded);
    if (before) self.Received(before->strBF2MmixControls(), true);
}

} // namespace

void clsSettings::SaveAs(const QString& aFilename, bool asFactory) {
    PreampSettings signedRec = rec_;
    signedRec.signature = ProfileSignature(rec_, asFactory);
    WriteProfileBytes(aFilename, SerializeProfile(signedRec));
    // Only a profile that reached the disk changes the record.
    rec_.signature = signedRec.signature;
}

void clsSettings::Load(const QString& aFilename) {
    const PreampSettings loaded = ParseProfile(ReadProfileBytes(aFilename));
    if (!HasProfileSignature(loaded)) {
        Refuse(session_, "File does not hold valid info.");
        return;
    }
    Adopt(*this, session_, loaded);
    session_.Transmit(getAllSettings());
    session_.Transmit("saveall");
}

void clsSettings::LoadFactory(const QString& aFilename) {
    const PreampSettings loaded = ParseProfile(ReadProfileBytes(aFilename));
    if (!HasFactorySignature(loaded)) {
        Refuse(session_, "File is not marked for Factory profile");
        return;
    }
    Adopt(*this, session_, loaded);
    // The settings and "saveall" must reach the factory profile; the preamp's report of
    // the switch back to the user profile then starts a fresh read-back.
    session_.Transmit("set profile 0");
    session_.ReadbackPending = true;
    session_.Transmit(getAllSettings());
    session_.Transmit("saveall");
    session_.Transmit("set profile 1");
    session_.Transmit("get profile");
}

} // namespace hpm
