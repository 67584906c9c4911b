// Starts the program: the application object, the main window with its deck, the two help
// windows (hidden), then the message loop until the main window is closed.
#include <QApplication>

#include "forms/appearance.h"
#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sethulp"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sethulp"));
    sethulp::ApplyAppearance(application);

    sethulp::TForm1 form1;
    sethulp::TForm2 form2;
    sethulp::TForm3 form3;
    form1.SetHelpWindows(form2, form3);

    form1.show();
    return QApplication::exec();
}
