/*
 * Gives each help page a function of its own, so that callers never spell out a path. General
 * topics hold their whole path, while message topics hand a page name to message(), which puts the
 * shared folder in front. Nothing here looks at the disk: a misspelt name still compiles and shows
 * up only when the page is wanted.
 */
#pragma once

#include <QString>

// The help topics the program asks for, as paths inside the help folder with "\" between folders.
// The help folder keeps them with "/" (AppPaths::helpTopic).
namespace HelpTopics {

// The one topic that lies directly in the help folder, so it has no separator.
inline QString welcome() {
    return QStringLiteral("Welcome.htm");
}
inline QString introduction() {
    // The doubled backslash is a single "\" in the string, which helpTopicFile() changes to "/".
    return QStringLiteral("Using quorvin\\Introduction.htm");
}
inline QString folders() {
    return QStringLiteral("Using quorvin\\Adding, editing and saving Folders.htm");
}
inline QString contacts() {
    // Part of a file name, so the wording can change only together with the file in the help
    // folder.
    return QStringLiteral("Using quorvin\\Adding, editing and saving a contacts.htm");
}
inline QString organizing() {
    return QStringLiteral("Using quorvin\\Organizing your quorvin.htm");
}
inline QString settings() {
    return QStringLiteral("Using quorvin\\Settings.htm");
}
inline QString importing() {
    return QStringLiteral("Using quorvin\\Importing contacts.htm");
}
inline QString passwordProtection() {
    return QStringLiteral("Using quorvin\\Password Protection.htm");
}

// Topics of the messages, under "Application Dialog Messages\".
inline QString message(const char* page) {
    // Each byte of the page name becomes one character, so names have to stay within Latin-1;
    // UTF-8 text beyond ASCII would come out garbled.
    return QStringLiteral("Application Dialog Messages\\") + QLatin1String(page);
}
inline QString passwordsDiffer() {
    return message("Both Passwords must be the same.htm");
}
inline QString clearDefaultItem() {
    return message("Clear Default Item.htm");
}
inline QString clearHistory() {
    return message("Clear History.htm");
}
inline QString closeWithoutSaving() {
    return message("Close without saving.htm");
}
inline QString deletingAllContacts() {
    return message("Deleting All Contacts.htm");
}
inline QString deleting() {
    return message("Deleting.htm");
}
inline QString duplicateRecords() {
    return message("Duplicate records.htm");
}
inline QString generalInformation() {
    return message("General Information.htm");
}
inline QString incorrectPassword() {
    return message("Incorrect Password.htm");
}
inline QString largeImage() {
    return message("Large image.htm");
}
inline QString mustHaveName() {
    return message("Must have a name.htm");
}
inline QString notInInstalledLocations() {
    return message("Not in installed locations.htm");
}
inline QString searchedItemNotFound() {
    return message("Searched item not found.htm");
}

} // namespace HelpTopics
