/*
 * Sets the memory policy before Qt starts and hands the arguments, without the program's name, to
 * CliCommands.
 */
#include "cli/CliCommands.h"
#include "core/system/AllocatorPolicy.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    AllocatorPolicy::keepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvin-cli"));
    return CliCommands::run(QCoreApplication::arguments().mid(1));
}
