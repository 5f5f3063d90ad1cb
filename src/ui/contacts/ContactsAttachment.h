#pragma once

class CommandHost;
struct CardActions;
struct ContactActions;
struct EditActions;
class FolderTreeModel;

// Puts the contact list and the record card into the window and makes them follow the navigator's
// folder focus: the list shows the focused folder's contacts, the card the focused contact.
void attachContactsAndCard(CommandHost& host, const ContactActions& contacts, const CardActions& card,
                           const EditActions& edit, FolderTreeModel& navigator);
