// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One profile record plus the dialog controls bound to it. The record, the parser, the
// builders and the profile file need no widget; the binders are declared here so that a
// dialog calls them as members, but they are defined in the binding library (hpm_binding),
// which only programs with controls link.
#include "settings/ControlSink.h"
#include "settings/PreampSettings.h"
#include "settings/ProfileHost.h"
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace hpm {

// At most the first `limit` bytes of a regular file (or a link to one). Anything else (a
// named pipe, a device, a folder) is refused before it is opened, and the open never
// waits. Throws FileError with the system's reason.
std::string ReadRegularFile(const QString& path, std::size_t limit);

// What a parse of received text stored that its caller acts on once the text is applied:
// the message routing ends a read-back pass at a virtual centre, so the parser itself
// never has to call back up.
struct ReceivedReport {
    int virtCentStored = 0; // virtual-centre values stored, in the order of the text
};

class ProfileSettings {
public:
    explicit ProfileSettings(ProfileHost& host); // model := host.modelImage
    ~ProfileSettings();
    ProfileSettings(const ProfileSettings&) = delete;
    ProfileSettings& operator=(const ProfileSettings&) = delete;

    // Applies command text to the record. With docontrol false the whole text is first
    // queued on the link (host.send); with docontrol true bound controls follow.
    // Throws SubscriptError / OverflowError; commands before the error stay applied, and
    // so does what `report` (when given) noted of them.
    void received(const std::string& text, bool docontrol, ReceivedReport* report = nullptr);

    // Single builders (lines end with CR LF).
    std::string bridgeLevelText() const;
    std::string faceLevelText() const;
    std::string bridgeFaceLevelText() const;
    std::string micLevelText() const;
    std::string outputLevelText() const;
    std::string bassLevelText() const;
    std::string midsLevelText() const;
    std::string trebleLevelText() const;
    std::string crossoverFrequencyText(int i) const;
    std::string crossoverQText(int i) const;
    std::string bridgeFilterText(int p) const;
    std::string faceFilterText(int p) const;
    std::string bridgeFaceFilterText(int p) const;
    std::string micFilterText(int p) const;
    std::string finalFilterText(int p) const;
    // Group builders (lines end with LF).
    std::string volumeControlsText() const;
    std::string toneControlsText() const;
    std::string bridgeFaceMixControlsText() const;
    std::string bridgeFaceMicMixControlsText() const;
    // The 38 lines that restore a profile on the preamp.
    std::string allSettingsText() const;

    // Binders (hpm_binding): controls may be null; bind false unbinds.
    void setVolumeControls(QWidget* Minimum_Control, QWidget* Maximum_Control,
                           QWidget* VirtCent_Control, bool bind);
    void setToneControls(QWidget* bassMin_Control, QWidget* bassMax_Control,
                         QWidget* bassMids_Xover_fC_Control, QWidget* bassMids_Xover_Q_Control,
                         QWidget* MidsMin_Control, QWidget* MidsMax_Control,
                         QWidget* MidsTreb_Xover_fC_Control, QWidget* MidsTreb_Xover_Q_Control,
                         QWidget* trebMin_Control, QWidget* trebMax_Control, bool bind);
    void setBridgeFaceMixControls(QWidget* bridgeMin_Control, QWidget* bridgeMinFilt_type,
                                  QWidget* bridgeMinFilt_fC, QWidget* bridgeMinFilt_Q,
                                  QWidget* bridgeMinFilt_dB, QWidget* bridgeMax_Control,
                                  QWidget* bridgeMaxFilt_type, QWidget* bridgeMaxFilt_fC,
                                  QWidget* bridgeMaxFilt_Q, QWidget* bridgeMaxFilt_dB,
                                  QWidget* faceMin_Control, QWidget* faceMinFilt_type,
                                  QWidget* faceMinFilt_fC, QWidget* faceMinFilt_Q,
                                  QWidget* faceMinFilt_dB, QWidget* faceMax_Control,
                                  QWidget* faceMaxFilt_type, QWidget* faceMaxFilt_fC,
                                  QWidget* faceMaxFilt_Q, QWidget* faceMaxFilt_dB, bool bind);
    void setBridgeFaceMicMixControls(QWidget* brfaMin_Control, QWidget* brfaMinFilt_type,
                                     QWidget* brfaMinFilt_fC, QWidget* brfaMinFilt_Q,
                                     QWidget* brfaMinFilt_dB, QWidget* brfaMax_Control,
                                     QWidget* brfaMaxFilt_type, QWidget* brfaMaxFilt_fC,
                                     QWidget* brfaMaxFilt_Q, QWidget* brfaMaxFilt_dB,
                                     QWidget* micMin_Control, QWidget* micMinFilt_type,
                                     QWidget* micMinFilt_fC, QWidget* micMinFilt_Q,
                                     QWidget* micMinFilt_dB, QWidget* micMax_Control,
                                     QWidget* micMaxFilt_type, QWidget* micMaxFilt_fC,
                                     QWidget* micMaxFilt_Q, QWidget* micMaxFilt_dB, bool bind);

    // Profile files (1053 bytes). Errors of the file system throw FileError; a refused
    // file is reported through host.showMessage and changes nothing. Before anything is
    // sent, the host's store guard keeps what the preamp holds (cause: why it is
    // replaced; by default the load of the file); a store it refuses sends nothing either.
    // The loads return false when nothing was sent.
    void saveAs(const QString& aFilename, bool asFactory);
    bool load(const QString& aFilename, const std::optional<StoreCause>& cause = std::nullopt);
    bool loadFactory(const QString& aFilename,
                     const std::optional<StoreCause>& cause = std::nullopt);
    // Both loads with the bytes of a profile file already read (origin names them in the
    // log and the history): the same checks and the same steps, so what was read once is
    // exactly what is stored.
    bool loadBytes(const std::string& bytes, const QString& origin, bool asFactory,
                   const std::optional<StoreCause>& cause = std::nullopt);
    // The bytes of a profile file, as a load reads them: at most a profile's length, of a
    // regular file. Errors of the file system throw FileError.
    static std::string readFile(const QString& aFilename);
    // What loadBytes would refuse the bytes with, without loading them: the message for
    // the player, or empty when they would be taken. The same checks in the same order:
    // their size, finite values, the signature.
    static std::string refusal(const std::string& bytes, bool asFactory);

    // Read access for tests, the simulator and the profile file; loading replaces the
    // whole record in one step.
    const PreampSettings& settings() const { return rec_; }
    void replaceSettings(const PreampSettings& rec) { rec_ = rec; }

    // Where Received reports the bindable values it stores while docontrol is true; null
    // until something is bound. The binders install theirs; a test may install its own.
    ControlSink* controlSink() const { return controls_.get(); }
    void setControlSink(std::unique_ptr<ControlSink> sink) { controls_ = std::move(sink); }

private:
    ProfileHost& host_;
    PreampSettings rec_;
    std::unique_ptr<ControlSink> controls_;
};

} // namespace hpm
