// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window and dialog in every language, on a laptop's screen (1366x768; ctest runs
// it again at QT_SCALE_FACTOR=1.5, and right to left): no label, button, group or tab
// shows less room than its text needs, and in the pseudo-language (every string
// bracketed, accented and 40 % longer) no text a person reads is without its brackets,
// which would mean it never went through tr().
#include "FakeSerialPort.h"
#include "app/LibraryWindow.h"
#include "app/MainWindow.h"
#include "app/MidiChoiceDialog.h"
#include "app/TrafficView.h"
#include "common/process/Translations.h"
#include "dialogs/CurveEditor.h"
#include "dialogs/MixEditor.h"
#include "dialogs/QFactorDialog.h"
#include "dialogs/ToneEditor.h"
#include "dialogs/VolumeEditor.h"
#include "link/SerialLink.h"
#include "session/PreampConnection.h"
#include "session/PreampSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace hpm;

// Language name is both the code asked of InstallTranslations and the test's name suffix; pseudo
// loads the HPM_PSEUDO_QM file instead.
struct Language {
    const char* name;
    bool pseudo;
};

// Texts that are data, not words of the program: numbers with their units, names the
// test gave, the version, paths.
bool IsData(const QString& text) {
    // The alternatives are a signed number with separators, an optional unit and arrow (for
    // example "−12.5 dB ▲"), a few exact short tokens, anything starting with "/" as a path, or
    // any text containing HARLOWE.
    static const QRegularExpression kData(QStringLiteral(
        R"(^[-+−]?[0-9.,:/ ]*(dB|Hz|kHz|V|%|µV|mV)?( [▲▼])?$|^(A/B|Q|dB|Hz|BW…|OK)$|^/|HARLOWE)"));
    QString t = text;
    // Rich-text tags are stripped first, so "<b>12 dB</b>" still counts as data.
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Fewer than two ASCII letters also counts as data, so "×2" or "—" is never reported as
    // untranslated.
    return kData.match(t.trimmed()).hasMatch() || t.count(QRegularExpression("[A-Za-z]")) < 2;
}

// Collects every problem as a line of text rather than failing at once, so one run reports all cut
// or untranslated texts of a language together.
class Walk {
public:
    Walk(const char* language, bool pseudo) : language_(language), pseudo_(pseudo) {}

    // Every visible widget of top: its text fits, and in the pseudo-language was translated.
    void over(QWidget* top, const QString& where) {
        // findChildren searches the whole tree; top is prepended so its own tool tip and names are
        // checked too.
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        wording(where, QStringLiteral("title"), top->windowTitle());
        for (QWidget* w : widgets) {
            // Widgets hidden inside top, such as pages not shown, are skipped; top itself is
            // always walked.
            if (!w->isVisibleTo(top) && w != top) continue;
            const QString name =
                where + QLatin1Char('/') +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            wording(name, QStringLiteral("tool tip"), w->toolTip());
            wording(name, QStringLiteral("accessible name"), w->accessibleName());
            wording(name, QStringLiteral("accessible description"), w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // An empty label is skipped entirely, but its tool tip and accessible texts were
                // already checked above.
                if (label->text().isEmpty()) continue;
                wording(name, QStringLiteral("text"), label->text());
                // A word-wrapped label can narrow, so only the height it needs at its current
                // width counts; other labels need their whole minimum size hint.
                const QSize need = label->wordWrap()
                                       ? QSize(0, label->heightForWidth(label->width()))
                                       : label->minimumSizeHint();
                fits(name, label->text(), need, label->size());
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (button->text().isEmpty()) continue;
                // The standard buttons speak Qt's own translations, not the program's.
                if (!qobject_cast<QDialogButtonBox*>(button->parentWidget()))
                    wording(name, QStringLiteral("text"), button->text());
                // As wide as the style draws its text, icon and margins; as high as a line of
                // text (the plate's buttons are flatter than the style's own).
                fits(name, button->text(),
                     QSize(button->sizeHint().width(), button->fontMetrics().height()),
                     button->size());
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                if (group->title().isEmpty()) continue;
                wording(name, QStringLiteral("title"), group->title());
                // The title's drawn width plus 8 pixels of frame margin; the height is not checked
                // (0).
                const int need = group->fontMetrics().horizontalAdvance(group->title()) + 8;
                fits(name, group->title(), QSize(need, 0), group->size());
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    wording(name, QStringLiteral("tab"), tabs->tabText(i));
                    // A tab with no valid rectangle has no size to compare; its wording was still
                    // checked.
                    if (!tabs->tabRect(i).isValid()) continue;
                    // The text and a little of the tab's margin; less, and it is elided.
                    const QString shown = QString(tabs->tabText(i)).remove(QLatin1Char('&'));
                    const int need = tabs->fontMetrics().horizontalAdvance(shown) + 8;
                    fits(name, tabs->tabText(i), QSize(need, 0), tabs->tabRect(i).size());
                }
            }
        }
    }

    const QStringList& problems() const { return problems_; }

private:
    void fits(const QString& name, const QString& text, QSize need, QSize given) {
        // One pixel of slack absorbs rounding, notably at a scale factor of 1.5: a need of 101x20
        // fits in 100x20, 102x20 does not.
        if (need.width() <= given.width() + 1 && need.height() <= given.height() + 1) return;
        problems_ << QStringLiteral("%1: %2 cut: \"%3\" needs %4x%5, has %6x%7")
                         .arg(QString::fromLatin1(language_), name, text.left(60))
                         .arg(need.width())
                         .arg(need.height())
                         .arg(given.width())
                         .arg(given.height());
    }
    void wording(const QString& name, const QString& what, const QString& text) {
        // Only the pseudo-language is checked for wording, and any "[" anywhere in the text counts
        // as translated.
        if (!pseudo_ || text.isEmpty() || IsData(text) || text.contains(QLatin1Char('['))) return;
        problems_ << QStringLiteral("%1: %2 %3 untranslated: \"%4\"")
                         .arg(QString::fromLatin1(language_), name, what, text.left(60));
    }

    // Points at the Language's string literal, which outlives the Walk.
    const char* language_;
    bool pseudo_;
    QStringList problems_;
};

// Each translator is a child of the application, so deleting it also removes it from the children
// found next time.
void RemoveTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// A real language passes only if InstallTranslations took exactly that code; "de" answered with ""
// would fail the test.
bool Install(const Language& l) {
    if (!l.pseudo) return InstallTranslations(QString::fromLatin1(l.name)) == QLatin1String(l.name);
    // Parented to the application so RemoveTranslators finds and deletes it after the test.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral(HPM_PSEUDO_QM))) return false;
    QCoreApplication::installTranslator(t);
    return true;
}

// The result of waiting for exposure is ignored; the further 50 ms lets layouts settle before
// sizes are read.
void Shown(QWidget& w) {
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    QTest::qWait(50);
}

// The windows of one language, each walked once it is shown.
QStringList WalkAll(const Language& language) {
    // One Walk gathers the problems of every window of this language.
    Walk walk(language.name, language.pseudo);
    QTemporaryDir config;
    {
        auto port = std::make_unique<test::FakeSerialPort>();
        PreampConnection connection(std::move(port));
        MainWindow form(connection, config.path());
        form.startUp();
        // With the link disabled and the demo starter refusing, the window stays in its waiting
        // state for the first walk.
        form.link().setEnabled(false);
        form.setDemoStarter([] { return false; });
        Shown(form);
        walk.over(&form, QStringLiteral("waiting"));
        // modelImage is set before showImage so the session and the shown plate agree for models 2
        // and 3.
        for (int model : {2, 3}) {
            form.session().modelImage = static_cast<uint8_t>(model);
            form.setPictureVisible(true);
            form.setPictureEnabled(true);
            form.showImage(model);
            QTest::qWait(50);
            walk.over(&form, QStringLiteral("plate%1").arg(model));
        }
        // If FrameInfo is absent, the information walk is skipped without a problem.
        if (auto* info = form.findChild<QWidget*>(QStringLiteral("FrameInfo"))) {
            info->show();
            QTest::qWait(50);
            walk.over(info, QStringLiteral("information"));
        }
        form.showAbout();
        // The about box is found by its object name; without it the about walk is silently
        // skipped.
        if (auto* box = form.findChild<QMessageBox*>(QStringLiteral("aboutBox"))) {
            (void)QTest::qWaitForWindowExposed(box);
            QTest::qWait(50);
            walk.over(box, QStringLiteral("about"));
            box->close();
        }
        TrafficView traffic(form.session().traffic, [] { return int64_t(0); });
        Shown(traffic);
        walk.over(&traffic, QStringLiteral("traffic"));
    }
    // A session with model 3, fresh profiles, profile 1 active and a send that discards every
    // command, so editors have data but reach no device.
    PreampSession session;
    session.modelImage = 3;
    session.replaceProfiles();
    session.activeProfile = 1;
    session.send = [](const std::string&) {};
    // Factories build, walk and destroy one editor at a time, so only one is open when it is
    // measured.
    const std::function<std::unique_ptr<QWidget>()> editors[] = {
        [&] { return std::make_unique<VolumeEditor>(session); },
        [&] { return std::make_unique<ToneEditor>(session); },
        [&] { return std::make_unique<MixEditor>(session, false); },
        [&] { return std::make_unique<MixEditor>(session, true); },
        [&] { return std::make_unique<CurveEditor>(session); },
        [&] { return std::make_unique<QFactorDialog>(); },
        [&] { return std::make_unique<MidiChoiceDialog>(MidiChoice{}); },
    };
    for (const auto& make : editors) {
        const std::unique_ptr<QWidget> editor = make();
        Shown(*editor);
        walk.over(editor.get(), QString::fromLatin1(editor->metaObject()->className()));
        editor->close();
    }
    // The library window gets its own temporary directory, separate from the main window's config.
    QTemporaryDir library;
    LibraryWindow window(session, library.path());
    Shown(window);
    walk.over(&window, QStringLiteral("library"));
    return walk.problems();
}

class LayoutWalk : public testing::TestWithParam<Language> {
protected:
    // Removing the translators after each language lets the next one start from English.
    void TearDown() override { RemoveTranslators(); }
};

TEST_P(LayoutWalk, NothingCutNothingUntranslated) {
    // HPM_REVERSE walks the windows right to left, as -reverse or a right-to-left
    // language lays them out.
    if (qEnvironmentVariableIsSet("HPM_REVERSE")) QApplication::setLayoutDirection(Qt::RightToLeft);
    // Stops here if the translation did not load; otherwise the walk would measure English and
    // pass.
    ASSERT_TRUE(Install(GetParam())) << GetParam().name;
    const QStringList problems = WalkAll(GetParam());
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// The lambda turns each Language's name into the test name's suffix, such as ".../pseudo" or
// ".../ja".
INSTANTIATE_TEST_SUITE_P(Languages, LayoutWalk,
                         testing::Values(Language{"pseudo", true}, Language{"de", false},
                                         Language{"es", false}, Language{"fr", false},
                                         Language{"ja", false}),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
