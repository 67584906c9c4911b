// SPDX-License-Identifier: MIT
// An empty Qt main window of the program's size: what start-up is compared against. With the
// argument --with-text it shows one line of text, so that it also pays for loading the fonts.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leeg"));
    if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
        auto* line = new QLabel(QStringLiteral("Een regel tekst"), &window);
        line->adjustSize();
    }
    window.resize(877, 995);
    window.show();
    return QApplication::exec();
}
