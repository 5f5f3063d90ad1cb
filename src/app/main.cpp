#include "ui/shell/QuorvinApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return QuorvinApp::run(app);
}
