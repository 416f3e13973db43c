// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One profile record plus the dialog controls bound to it. The record, the parser, the
// builders and the profile file need no widget; the binders are declared here so that a
// dialog calls them as members, but they are defined in the binding library (hpm_binding),
// which only programs with controls link.
#include "ControlSink.h"
#include "PreampSettings.h"
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

class QWidget;

namespace hpm {

struct PreampSession;

// At most the first `limit` bytes of a regular file (or a link to one). Anything else (a
// named pipe, a device, a folder) is refused before it is opened, and the open never
// waits. Throws FileError with the system's reason.
std::string ReadRegularFile(const QString& path, std::size_t limit);

class ProfileSettings {
public:
    explicit ProfileSettings(PreampSession& session); // model := session.ModelImage
    ~ProfileSettings();
    ProfileSettings(const ProfileSettings&) = delete;
    ProfileSettings& operator=(const ProfileSettings&) = delete;

    // Applies command text to the record. With docontrol false the whole text is first
    // queued on the link (session.send); with docontrol true bound controls follow.
    // Throws SubscriptError / OverflowError; commands before the error stay applied.
    void Received(const std::string& text, bool docontrol);

    // Single builders (lines end with CR LF).
    std::string strBridgeLevel() const;
    std::string strFaceLevel() const;
    std::string strBrFaLevel() const;
    std::string strMicLevel() const;
    std::string strOutputLevel() const;
    std::string strBassLevel() const;
    std::string strMidsLevel() const;
    std::string strTrebLevel() const;
    std::string strStateVarFilterFreq(int i) const;
    std::string strStateVarFilterQ(int i) const;
    std::string strBridgeFilter(int p) const;
    std::string strFaceFilter(int p) const;
    std::string strBrFaFilter(int p) const;
    std::string strMicFilter(int p) const;
    std::string strFinalFilter(int p) const;
    // Group builders (lines end with LF).
    std::string strVolumeControls() const;
    std::string strToneControls() const;
    std::string strBFmixControls() const;
    std::string strBF2MmixControls() const;
    // The 38 lines that restore a profile on the preamp.
    std::string getAllSettings() const;

    // Binders (hpm_binding): controls may be null; an empty implement_tags unbinds.
    void setVolumeControls(QWidget* Minimum_Control, QWidget* Maximum_Control,
                           QWidget* VirtCent_Control, const QString& implement_tags);
    void setToneControls(QWidget* bassMin_Control, QWidget* bassMax_Control,
                         QWidget* bassMids_Xover_fC_Control, QWidget* bassMids_Xover_Q_Control,
                         QWidget* MidsMin_Control, QWidget* MidsMax_Control,
                         QWidget* MidsTreb_Xover_fC_Control, QWidget* MidsTreb_Xover_Q_Control,
                         QWidget* trebMin_Control, QWidget* trebMax_Control,
                         const QString& implement_tags);
    void setBFmixControls(QWidget* bridgeMin_Control, QWidget* bridgeMinFilt_type,
                          QWidget* bridgeMinFilt_fC, QWidget* bridgeMinFilt_Q,
                          QWidget* bridgeMinFilt_dB, QWidget* bridgeMax_Control,
                          QWidget* bridgeMaxFilt_type, QWidget* bridgeMaxFilt_fC,
                          QWidget* bridgeMaxFilt_Q, QWidget* bridgeMaxFilt_dB,
                          QWidget* faceMin_Control, QWidget* faceMinFilt_type,
                          QWidget* faceMinFilt_fC, QWidget* faceMinFilt_Q, QWidget* faceMinFilt_dB,
                          QWidget* faceMax_Control, QWidget* faceMaxFilt_type,
                          QWidget* faceMaxFilt_fC, QWidget* faceMaxFilt_Q, QWidget* faceMaxFilt_dB,
                          const QString& implement_tags);
    void setBF2MmixControls(QWidget* brfaMin_Control, QWidget* brfaMinFilt_type,
                            QWidget* brfaMinFilt_fC, QWidget* brfaMinFilt_Q,
                            QWidget* brfaMinFilt_dB, QWidget* brfaMax_Control,
                            QWidget* brfaMaxFilt_type, QWidget* brfaMaxFilt_fC,
                            QWidget* brfaMaxFilt_Q, QWidget* brfaMaxFilt_dB,
                            QWidget* micMin_Control, QWidget* micMinFilt_type,
                            QWidget* micMinFilt_fC, QWidget* micMinFilt_Q, QWidget* micMinFilt_dB,
                            QWidget* micMax_Control, QWidget* micMaxFilt_type,
                            QWidget* micMaxFilt_fC, QWidget* micMaxFilt_Q, QWidget* micMaxFilt_dB,
                            const QString& implement_tags);

    // Profile files (1053 bytes). Errors of the file system throw FileError; a refused
    // file is reported through session.showMessage and changes nothing.
    void SaveAs(const QString& aFilename, bool asFactory);
    void Load(const QString& aFilename);
    // Load with the bytes of a profile file already read (origin names them in the log):
    // the same checks and the same steps, so what was read is exactly what is stored.
    void LoadBytes(const std::string& bytes, const QString& origin);
    void LoadFactory(const QString& aFilename);
    // What Load (asFactory: LoadFactory) would refuse the file with, without loading it:
    // the message for the player, or empty when the file would be taken. The same checks
    // in the same order: a regular file, its size, finite values, the signature.
    // Errors of the file system throw FileError.
    static std::string Refusal(const QString& aFilename, bool asFactory);

    // Read access for tests, the simulator and the profile file; loading replaces the
    // whole record in one step.
    const PreampSettings& Settings() const { return rec_; }
    void ReplaceSettings(const PreampSettings& rec) { rec_ = rec; }

    // Where Received reports the bindable values it stores while docontrol is true; null
    // until something is bound. The binders install theirs; a test may install its own.
    ControlSink* controlSink() const { return controls_.get(); }
    void setControlSink(std::unique_ptr<ControlSink> sink) { controls_ = std::move(sink); }

private:
    PreampSession& session_;
    PreampSettings rec_;
    std::unique_ptr<ControlSink> controls_;
};

} // namespace hpm
