#pragma once
// The main window's side of the conversation with the preamp: shows the link's progress,
// identifies the preamp, steers the read-back of its two profiles, shows its status
// lines and hands every settings line to the profile being read.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace hpm {

class MainView;
class RtComm;
class clsSettings;
struct PreampSession;

class MessageRouter : public QObject {
    Q_OBJECT
public:
    // terminateSession drops the connection (RtComm::TerminateSession in the program).
    MessageRouter(PreampSession& session, MainView& view, std::function<void()> terminateSession,
                  QObject* parent = nullptr);

    // Connects the link's four events to the handlers below.
    void attach(RtComm& link);

public slots:
    void onStatus(const QString& text);
    void onEstablished();
    void onDisconnected();
    // Never throws: a line the program cannot use is skipped and the next one handled.
    void onLineReceived(const std::string& line);

private:
    void handlePiece(std::string s);
    void identify(const std::string& s);
    void optionsReport(std::string s);
    void profileReport(std::string s);
    void settingsLine(const std::string& s);
    void statusSeen();
    void endPass(std::shared_ptr<clsSettings> target);

    PreampSession& session_;
    MainView& view_;
    std::function<void()> terminateSession_;

    // Read-back lists queued whose last reply has not been seen yet.
    int openPasses_ = 0;
    // The lists read the extended group: a pass then ends at the reply to its last
    // request instead of at the virtual centre, so the replies that follow the virtual
    // centre still reach the profile being read.
    bool holdEnd_ = false;
};

} // namespace hpm
