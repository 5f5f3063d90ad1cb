#pragma once

#include <QStringList>

// quorvin-cli: scripting and checks over the same files the program reads and writes.
// Exit codes: 0 ok, 1 unreadable or damaged, 2 usage, 3 wrong password.
namespace CliCommands {
enum Exit { Ok = 0, Unreadable = 1, Usage = 2, WrongPassword = 3 };
int run(const QStringList& arguments);
} // namespace CliCommands
