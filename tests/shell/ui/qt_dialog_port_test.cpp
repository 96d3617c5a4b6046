/*
 * Drives the real dialogs of the port and checks what they show, what they leave on disk and what
 * they answer. A port call returns only after its dialog has closed, so each helper starts a
 * repeating timer first, and the timer's handler finds the active modal widget and closes it from
 * inside the dialog's event loop. The file dialog test plants or removes Qt's settings file around
 * such calls. The message box test runs a table of ways to leave a question and compares the
 * answers.
 */
#include "shell/ui/qt_dialog_port.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/temp_dir.h"

namespace vellumar {
namespace {

// The test program points the user's settings folder at a temporary one.
QString qt_project_conf() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf"; }

// A file that is missing or cannot be opened reads as empty, just like an empty one.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both fields stay empty if no file dialog was seen, so the comparison with the expected folder
// then fails.
struct SeenDialog {
    QString directory;
    QStringList history;
};

// Runs one file dialog of the port and cancels it, reporting what it showed.
SeenDialog run_and_cancel(const std::function<void()>& show_dialog) {
    SeenDialog seen;
    QTimer watch;
    watch.setInterval(5);
    // Ticks that come before the dialog is up find no QFileDialog and do nothing; the next one
    // tries again.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen.directory = dialog->directory().absolutePath();
        seen.history = dialog->history();
        dialog->reject();
    });
    watch.start();
    show_dialog();
    return seen;
}

TEST(QtDialogPortTest, FileDialogsNeitherReadNorWriteQtsSettingsFile) {
    // With the variable unset the path would become "/QtProject.conf", outside the temporary
    // folder.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QString conf = qt_project_conf();
    testing::TempDir maps;
    QString folder = QString::fromStdString(maps.path().string());
    FileDialogRequest request{"Open Map", "Bitmaps (*.bmp)|*.bmp", ".bmp", maps.path().string(),
                              ""};
    QtDialogPort port;

    // Another Qt program's history, with a folder whose listing can hang a file dialog.
    const QByteArray left_by_another =
        "[FileDialog]\n"
        "history=file:///proc/self\n"
        "lastVisited=file:///proc\n"
        "sidebarWidth=90\n";
    {
        // The inner scope closes the file, so its bytes are on disk before the dialog opens.
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(left_by_another);
    }
    SeenDialog first = run_and_cancel([&] { EXPECT_FALSE(port.open_file(request)); });
    EXPECT_EQ(first.directory.toStdString(), folder.toStdString());
    for (const QString& visited : first.history) {
        EXPECT_FALSE(visited.startsWith("/proc")) << visited.toStdString();
    }
    // The history check above covers reading; equal bytes here cover writing.
    EXPECT_EQ(read_all(conf).toStdString(), left_by_another.toStdString());

    // With the file gone, its mere existence after the save dialog proves a write.
    QFile::remove(conf);
    SeenDialog second = run_and_cancel([&] {
        request.title = "Save Map";
        EXPECT_FALSE(port.save_file(request));
    });
    EXPECT_EQ(second.directory.toStdString(), folder.toStdString());
    EXPECT_FALSE(QFile::exists(conf)) << "the save dialog wrote " << conf.toStdString();
}

// Shows one message box of the port, leaves it by `leave` and returns the port's answer.
MessageAnswer leave_message(MessageButtons buttons,
                            const std::function<void(QMessageBox*)>& leave) {
    QtDialogPort port;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before leaving, so that a later tick cannot call `leave` a second time on the
        // same box.
        watch.stop();
        leave(box);
    });
    watch.start();
    return port.message("Would you like to save your map before you quit?", "The Vellumar - Save?",
                        MessageIcon::Question, buttons);
}

void press_escape(QMessageBox* box) {
    // Where the user's key goes: the focused button, which passes it on to the box.
    QWidget* focus = box->focusWidget();
    QTest::keyClick(focus ? focus : box, Qt::Key_Escape);
}

TEST(QtDialogPortTest, AQuestionLeftWithoutAnAnswerIsNeitherYesNorNo) {
    struct Case {
        const char* how;
        MessageButtons buttons;
        std::function<void(QMessageBox*)> leave;
        MessageAnswer expected;
    };
    // The YesNo boxes offer no Cancel button, yet Escape and the close box must still give Cancel,
    // so that a caller can tell them from a clicked No.
    const Case cases[] = {
        {"Escape", MessageButtons::YesNo, press_escape, MessageAnswer::Cancel},
        {"close box", MessageButtons::YesNo, [](QMessageBox* box) { box->close(); },
         MessageAnswer::Cancel},
        {"No", MessageButtons::YesNo,
         [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, MessageAnswer::No},
        {"Yes", MessageButtons::YesNo,
         [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, MessageAnswer::Yes},
        {"Escape with Cancel", MessageButtons::YesNoCancel, press_escape, MessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leave_message(c.buttons, c.leave), c.expected) << c.how;
    }
}

}  // namespace
}  // namespace vellumar
