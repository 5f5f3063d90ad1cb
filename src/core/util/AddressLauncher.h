#pragma once

#include <QString>

class AddressOpener;

// Opens the web and e-mail addresses of contacts, card links and the Help menu. The browser mode
// setting has no effect here: the desktop's default handler always opens web addresses.
namespace AddressLauncher {

struct Decision {
    enum class Kind { Nothing, Mail, Web };
    Kind kind = Kind::Nothing;
    QString address; // what the opener gets; empty for Nothing
};

// An "@" after the first character makes a mail address ("mailto:" added unless the text already
// holds one); otherwise "http://", "https://" or "www." anywhere makes a web address; anything else
// does nothing. The text is handed on exactly as given, blanks included.
Decision decide(const QString& text);

// Decides, then hands the address to `opener`.
void open(const QString& text, AddressOpener& opener);

// The desktop's default handler.
AddressOpener& desktopOpener();

} // namespace AddressLauncher
