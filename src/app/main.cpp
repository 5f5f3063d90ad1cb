/*
 * Starts the window program. The command line is first checked for a help or version request;
 * without one, the allocator policy is set, the QApplication is made and QuorvinApp takes over,
 * its result becoming the exit code.
 */
#include "core/shell/LaunchRequest.h"
#include "core/system/AllocatorPolicy.h"
#include "ui/app/QuorvinApp.h"

#include <QApplication>

#include <cstdio>

namespace {

// "--help" and "--version" are answered before any window system is needed.
bool answeredOnTheTerminal(int argc, char* argv[]) {
    QStringList arguments;
    for (int k = 1; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const LaunchRequest request = LaunchRequest::parse(arguments);
    if (!request.helpWanted && !request.versionWanted)
        return false;
    // Help wins when both are asked for.
    const QString text = request.helpWanted ? LaunchRequest::usageText() : LaunchRequest::versionText();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (answeredOnTheTerminal(argc, argv))
        return 0;
    AllocatorPolicy::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    return QuorvinApp::run(app);
}
