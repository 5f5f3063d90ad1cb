#include "core/system/AllocatorPolicy.h"
#include "ui/shell/QuorvinApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    AllocatorPolicy::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    return QuorvinApp::run(app);
}
